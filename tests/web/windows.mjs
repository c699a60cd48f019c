// SPDX-FileCopyrightText: 2026 The Voltwise developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program in a browser on a large page, worked by real input as a pupil
// works it: the windows' titles, places and sizes; every circuit in every
// position of its switches, by click and by key, with the Linux build's
// pixels; the circuit window blocking the explanation window; Help and
// About; File > Exit and the page it leaves; and all along, no request but
// for the page's own files and nothing stored in the browser.
//
// Usage: node windows.mjs chromium|firefox PAGE-FOLDER LINUX-PICTURES

import { join } from 'node:path';
import {
    checks, clickInside, differingPixels, expect, gone, launch, linuxBuild, middle, open, picture,
    pixels, sameRect, serve, storage, waitFor, windowTitled, windows,
} from './webpage.mjs';

const [browserName, pageFolder, linuxFolder] = process.argv.slice(2);
const linux = linuxBuild(linuxFolder);
const mainTitle = 'Logic gates: XOR';
const server = await serve(pageFolder);
const browser = await launch(browserName);
const page = await open(browser, server.url);
const main = await windowTitled(page, mainTitle);
const designedMain = linux.places.fVoltwise.fVoltwise;
const menuBar = main.client.height - designedMain.height;

// The window's inside, compared with the Linux build's picture of it.
async function sameAsLinux(title, file) {
    const browserImage = await pixels(page, title);
    const linuxImage = await picture(page, join(linux.folder, file));
    const differing = differingPixels(browserImage, linuxImage);
    expect(differing === 0, `${title}: ${differing} pixels differ from ${file} `
           + `(${browserImage.width}x${browserImage.height} against ${linuxImage.width}x${linuxImage.height})`);
}

// Waits until the window's inside shows the Linux build's picture.
async function showsAsLinux(title, file) {
    const linuxImage = await picture(page, join(linux.folder, file));
    let differing;
    await waitFor(page, async () => {
        differing = differingPixels(await pixels(page, title), linuxImage);
        return differing === 0;
    }, 5000, () => `${title} like ${file} (${differing} pixels differ)`);
}

// A message box as on Linux: about its size, with its text drawn right of
// the icon. Qt 6.4 on Linux and 6.8 here lay a message box's lines a few
// pixels apart, and each desktop brings its own icon, so the pixels differ.
async function boxAsLinux(title, file) {
    const linuxImage = await picture(page, join(linux.folder, file));
    const browserImage = await pixels(page, title);
    expect(Math.abs(browserImage.width - linuxImage.width) <= 20
           && Math.abs(browserImage.height - linuxImage.height) <= 20,
           `${title}: ${browserImage.width}x${browserImage.height}, on Linux ${linuxImage.width}x${linuxImage.height}`);
    let ink = 0;
    for (let y = 10; y < browserImage.height - 50; ++y) {
        for (let x = 60; x < browserImage.width - 10; ++x)
            ink += browserImage.data[4 * (y * browserImage.width + x)] < 128 ? 1 : 0;
    }
    expect(ink > 1000, `${title}: only ${ink} dark pixels where its text goes`);
}

async function showCircuit(circuit) {
    const explanation = await windowTitled(page, mainTitle);
    await clickInside(page, explanation, { x: circuit.show.x, y: circuit.show.y + menuBar });
    return windowTitled(page, circuit.title);
}

async function closeCircuit(circuit) {
    const window = await windowTitled(page, circuit.title);
    await clickInside(page, window, middle(linux.places[circuit.form].btClose));
    await gone(page, circuit.title);
}

// The menu bar's entries and their items lie where Qt puts them on Linux:
// the same style and fonts give the same places.
async function chooseMenu(menu, item) {
    const explanation = await windowTitled(page, mainTitle);
    const menus = { File: 24, Help: 64 };
    const before = (await windows(page)).length;
    await clickInside(page, explanation, { x: menus[menu], y: Math.floor(menuBar / 2) });
    // As a pupil does, the item is chosen once the menu is seen.
    await waitFor(page, () => windows(page).then(all => all.length > before && all.at(-1).drawn), 5000,
                  `no ${menu} menu`);
    await clickInside(page, explanation, { x: menus[menu] + 10, y: menuBar + 14 + 26 * item });
}

await checks([
    ['the explanation window opens alone, at its designed place and size', async () => {
        const all = await windows(page);
        expect(all.length === 1, `${all.length} windows`);
        sameRect(all[0].frame, { x: designedMain.x, y: designedMain.y }, 'its frame');
        sameRect(all[0].client, { width: designedMain.width }, 'its inside');
        expect(menuBar > 15 && menuBar < 30, `a menu bar ${menuBar} pixels high`);
        await sameAsLinux(mainTitle, 'explanation.png');
    }],
    ...linux.circuits.map(circuit => [`Show opens "${circuit.title}", its switches work by key and by click`, async () => {
        const window = await showCircuit(circuit);
        const designed = linux.places[circuit.form][circuit.form];
        sameRect(window.frame, { x: designed.x, y: designed.y }, 'its frame');
        sameRect(window.client, { width: designed.width, height: designed.height }, 'its inside');
        expect((await windows(page)).at(-1).title === circuit.title, 'it is not in front');
        await showsAsLinux(circuit.title, `implementation${circuit.number}-00.png`);
        // Keys, wherever the focus is.
        await page.keyboard.press('a');
        await showsAsLinux(circuit.title, `implementation${circuit.number}-10.png`);
        await page.keyboard.press('b');
        await showsAsLinux(circuit.title, `implementation${circuit.number}-11.png`);
        await page.keyboard.press('a');
        await showsAsLinux(circuit.title, `implementation${circuit.number}-01.png`);
        // Clicks on the switches.
        const places = linux.places[circuit.form];
        await clickInside(page, window, middle(places.imSw2));
        await showsAsLinux(circuit.title, `implementation${circuit.number}-00.png`);
        await clickInside(page, window, middle(places.imSw1));
        await showsAsLinux(circuit.title, `implementation${circuit.number}-10.png`);
        await clickInside(page, window, middle(places.imSw2));
        await showsAsLinux(circuit.title, `implementation${circuit.number}-11.png`);
        await clickInside(page, window, middle(places.imSw1));
        await showsAsLinux(circuit.title, `implementation${circuit.number}-01.png`);
        await clickInside(page, window, middle(places.imSw2));
        await closeCircuit(circuit);
    }]),
    ['a circuit window blocks the explanation window until it is closed', async () => {
        const [first, second] = linux.circuits;
        await showCircuit(first);
        const explanation = await windowTitled(page, mainTitle);
        await clickInside(page, explanation, { x: second.show.x, y: second.show.y + menuBar });
        await new Promise(resolve => setTimeout(resolve, 1000));
        const titles = (await windows(page)).map(w => w.title);
        expect(titles.length === 2 && titles.at(-1) === first.title, `windows: ${titles.join(', ')}`);
        // The pointer comes over to the circuit window, as a pupil's does.
        const circuit = await windowTitled(page, first.title);
        await page.mouse.move(circuit.client.x + 10, circuit.client.y + 10, { steps: 5 });
        await new Promise(resolve => setTimeout(resolve, 200));
        await closeCircuit(first);
        await showCircuit(second);
        await closeCircuit(second);
    }],
    ...[['Help', 0, '"Voltwise" Help', 'help.png'], ['About', 1, 'About "Voltwise"', 'about.png']].map(
        ([item, index, title, file]) => [`Help > ${item} shows its box in front, and Return closes it`, async () => {
            await chooseMenu('Help', index);
            const box = await windowTitled(page, title);
            try {
                expect((await windows(page)).at(-1).title === title, 'the box is not in front');
                await boxAsLinux(title, file);
            } catch (error) {
                await page.screenshot({ path: join(linux.folder, `browser-${file}`), clip: box.frame });
                throw error;
            } finally {
                await page.keyboard.press('Enter');
                await gone(page, title);
            }
        }]),
    ['File > Exit ends the program and leaves a page that says so', async () => {
        await chooseMenu('File', 0);
        await waitFor(page, () => page.evaluate(() => document.getElementById('message').textContent)
            .then(text => text.includes('Voltwise has ended') && text.includes('Reload the page')), 10000,
                      'no "Voltwise has ended" on the page');
        expect((await windows(page)).length === 0, 'windows still shown');
    }],
    ['the page asked for nothing but its own files, and stored nothing', async () => {
        const foreign = page.requests.filter(url => !url.startsWith(server.url) && !url.startsWith('data:'));
        expect(foreign.length === 0, `requests elsewhere: ${foreign.join(' ')}`);
        const own = new Set(server.asked);
        const expected = ['index.html', 'voltwise.js', 'qtloader.js', 'voltwise.wasm', 'favicon.png'];
        expect([...own].every(name => expected.includes(name)), `asked for: ${[...own].join(' ')}`);
        const kept = await storage(page);
        expect(kept.cookies === '' && kept.localStorage === 0 && kept.sessionStorage === 0
               && kept.indexedDB.length === 0 && kept.caches.length === 0, `stored: ${JSON.stringify(kept)}`);
        expect(page.errors.length === 0, `page errors: ${page.errors.join('; ')}`);
    }],
]);

await browser.close();
server.close();
