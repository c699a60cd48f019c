// SPDX-FileCopyrightText: 2026 The Voltwise developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program in a browser as a pupil with a screen reader works it: Qt's
// screen reader mode turned on by its button, every circuit opened and its
// switches worked by key, by click and through the accessibility tree. After
// each change the browser's accessibility tree must name every switch and
// lamp by its new state, and the live region must tell what changed, once,
// in the words Orca speaks on Linux. The memos' texts must be readable.
//
// Usage: node accessibility.mjs chromium|firefox PAGE-FOLDER LINUX-PICTURES

import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import {
    checks, clickInside, differingPixels, expect, gone, launch, linuxBuild, middle, open, picture, pixels,
    serve, waitFor, windowTitled,
} from './webpage.mjs';

const [browserName, pageFolder, linuxFolder] = process.argv.slice(2);
const linux = linuxBuild(linuxFolder);
const source = join(dirname(fileURLToPath(import.meta.url)), '../..');
const mainTitle = 'Logic gates: XOR';
const lamps = ['A', 'B', 'Out1', 'Out2', 'Out'];
// The lamps' levels for the switches' positions, as each circuit's gates
// give them, in the order of the lamps above.
const networks = {
    1: (a, b) => [a, b, a && !b, !a && b, (a && !b) || (!a && b)],
    2: (a, b) => [a, b, a || b, !(a && b), (a || b) && !(a && b)],
};
// Once the expected has been told, a repetition would come within this.
const quietMs = 500;

// The read-only text fields of a form, by their accessible names, with the
// texts the form gives them.
function memos(form) {
    const ui = readFileSync(join(source, form), 'utf8');
    const unescape = text => text.replace(/&quot;/g, '"').replace(/&apos;/g, "'").replace(/&lt;/g, '<')
        .replace(/&gt;/g, '>').replace(/&amp;/g, '&');
    return [...ui.matchAll(/<widget class="QPlainTextEdit"[\s\S]*?<\/widget>/g)].map(([widget]) => ({
        name: widget.match(/"accessibleName"><string>([^<]*)/)[1],
        text: unescape(widget.match(/"plainText"><string>([^<]*)/)[1]),
    }));
}

const server = await serve(pageFolder);
const browser = await launch(browserName);
const page = await open(browser, server.url);
const main = await windowTitled(page, mainTitle);
const menuBar = main.client.height - linux.places.fVoltwise.fVoltwise.height;

// The nodes of a role (and a name) in the browser's accessibility tree, each
// with its description, value and properties and a way to press it as a
// screen reader does (its default action, a click on its element).
const find = browserName === 'chromium' ? await chromiumTree() : await firefoxTree();

// Chromium's whole tree, through the DevTools protocol.
async function chromiumTree() {
    const cdp = await page.createCDPSession();
    return async (role, name) => {
        const { nodes } = await cdp.send('Accessibility.getFullAXTree');
        const byId = new Map(nodes.map(node => [node.nodeId, node]));
        const text = node => (node.role?.value === 'StaticText' ? node.name?.value ?? ''
            : (node.childIds ?? []).map(id => byId.get(id)).filter(Boolean).map(text).join(''));
        return nodes.filter(node => !node.ignored && node.role?.value === role
                            && (name === undefined || node.name?.value === name)).map(node => ({
            description: node.description?.value ?? '',
            value: node.value?.value ?? '',
            properties: Object.fromEntries((node.properties ?? []).map(p => [p.name, p.value.value])),
            text: text(node),
            press: async () => {
                const { object } = await cdp.send('DOM.resolveNode', { backendNodeId: node.backendDOMNodeId });
                await cdp.send('Runtime.callFunctionOn', {
                    objectId: object.objectId, functionDeclaration: 'function () { this.click(); }',
                });
            },
        }));
    };
}

// Firefox tells no tree through WebDriver BiDi, but finds nodes by the role
// and name it gives them (puppeteer's ARIA selectors), though only from
// inside the shadow root where Qt puts its screen. What else a node holds is
// read from its element.
async function firefoxTree() {
    const screen = await page.evaluateHandle(
        () => document.getElementById('qt-shadow-container').shadowRoot.querySelector('.qt-screen'));
    return async (role, name) => {
        const query = `[role="${role}"]` + (name === undefined ? '' : `[name="${name}"]`);
        return Promise.all((await screen.$$(`::-p-aria(${query})`)).map(async element => ({
            ...await element.evaluate(e => ({
                description: e.getAttribute('aria-description') ?? '',
                value: e.value ?? '',
                properties: {
                    readonly: e.readOnly, multiline: e.localName === 'textarea',
                    live: e.getAttribute('aria-live'), atomic: e.getAttribute('aria-atomic') === 'true',
                },
                text: e.textContent,
            })),
            press: () => element.evaluate(e => e.click()),
        })));
    };
}

// Every text the live region has been given, as a screen reader follows it.
function toldSoFar() {
    return page.evaluate(() => window.told);
}

// The names of the switches and lamps in the positions given.
function stateNames(circuit, a, b) {
    const levels = networks[circuit.number](a, b);
    return {
        switches: [`switch A: ${a ? 'closed' : 'open'}`, `switch B: ${b ? 'closed' : 'open'}`],
        lamps: lamps.map((lamp, i) => `${lamp}: ${levels[i] ? 'on' : 'off'}`),
    };
}

// Waits until the tree names the switches and lamps as in those positions.
async function waitForState(circuit, a, b) {
    const expected = stateNames(circuit, a, b);
    let missing;
    await waitFor(page, async () => {
        missing = [];
        for (const [role, names] of [['button', expected.switches], ['image', expected.lamps]]) {
            for (const name of names) {
                if ((await find(role, name)).length !== 1)
                    missing.push(name);
            }
        }
        return missing.length === 0;
    }, 5000, () => `the tree naming ${missing.join(', ')}`);
}

// Moves a switch and checks what the tree and the live region then say:
// the switch's new name, then the lamps that changed, in the lamps' order.
async function showCircuit(circuit) {
    await clickInside(page, await windowTitled(page, mainTitle),
                      { x: circuit.show.x, y: circuit.show.y + menuBar });
    return windowTitled(page, circuit.title);
}

// The whole page with the first circuit shown and its switch A closed, the
// pointer out of the way; the circuit is then closed again.
async function pageWithSwitchClosed() {
    const [circuit] = linux.circuits;
    const window = await showCircuit(circuit);
    await page.keyboard.press('a');
    const closed = await picture(page, join(linux.folder, `implementation${circuit.number}-10.png`));
    await waitFor(page, async () => differingPixels(await pixels(page, circuit.title), closed) === 0, 5000,
                  'switch A drawn closed');
    await page.mouse.move(0, 0);
    const folder = mkdtempSync(join(tmpdir(), 'voltwise-'));
    let shown;
    try {
        await page.screenshot({ path: join(folder, 'page.png') });
        shown = await picture(page, join(folder, 'page.png'));
    } finally {
        rmSync(folder, { recursive: true });
    }
    await page.keyboard.press('a');
    await clickInside(page, window, middle(linux.places[circuit.form].btClose));
    await gone(page, circuit.title);
    return shown;
}

async function toggle(circuit, state, letter, how) {
    const before = stateNames(circuit, state.a, state.b);
    state[letter.toLowerCase()] = !state[letter.toLowerCase()];
    const after = stateNames(circuit, state.a, state.b);
    const told = (await toldSoFar()).length;
    await how();
    await waitForState(circuit, state.a, state.b);
    const expected = [after.switches[letter === 'A' ? 0 : 1],
        ...after.lamps.filter((name, i) => name !== before.lamps[i])].join(', ');
    await new Promise(resolve => setTimeout(resolve, quietMs));
    const now = (await toldSoFar()).slice(told);
    expect(now.length === 1 && now[0] === expected,
           `told ${JSON.stringify(now)}, expected once "${expected}"`);
    const [region] = await find('status');
    expect(region.text === expected, `the live region holds "${region.text}"`);
}

await checks([
    ['the screen reader mode, turned on by its button in the tree, changes nothing on the page', async () => {
        const before = await pageWithSwitchClosed();
        const [button] = await find('button', 'Enable Screen Reader');
        expect(button, 'no button "Enable Screen Reader"');
        await button.press();
        let regions;
        await waitFor(page, async () => {
            regions = await find('status');
            return regions.length === 1;
        }, 5000, () => `one live region, not ${regions.length}`);
        const { live, atomic } = regions[0].properties;
        expect(live === 'polite' && atomic === true, `the region is live ${live}, atomic ${atomic}`);
        const differing = differingPixels(await pageWithSwitchClosed(), before);
        expect(differing === 0, `${differing} pixels of the page differ with the mode on`);
        // Notes each text as the region is given it, as a screen reader hears it.
        await page.evaluate(() => {
            const region = document.getElementById('qt-shadow-container').shadowRoot
                .querySelector('[role=status]');
            window.told = [];
            new MutationObserver(() => {
                if (region.textContent)
                    window.told.push(region.textContent);
            }).observe(region, { childList: true, characterData: true, subtree: true });
        });
    }],
    ['the explanation window\'s memos are read-only text fields with their texts', async () => {
        for (const memo of memos('shell/voltwise.ui')) {
            const [field] = await find('textbox', memo.name);
            expect(field, `no text field "${memo.name}"`);
            expect(field.value === memo.text, `"${memo.name}" reads "${field.value}"`);
            expect(field.properties.readonly === true && field.properties.multiline === true,
                   `"${memo.name}": ${JSON.stringify(field.properties)}`);
        }
    }],
    ...linux.circuits.map(circuit => [`"${circuit.title}": its switches and lamps tell every change`, async () => {
        const window = await showCircuit(circuit);
        const state = { a: false, b: false };
        await waitForState(circuit, false, false);
        for (const letter of ['A', 'B']) {
            const [area] = await find('button', `switch ${letter}: open`);
            expect(area.description === `Press ${letter} to open or close it`,
                   `switch ${letter} described as "${area.description}"`);
        }
        for (const memo of memos('circuit/circuitwindow.ui')) {
            const [field] = await find('textbox', memo.name);
            expect(field?.value === memo.text, `"${memo.name}" reads "${field?.value}"`);
        }
        // The first change, word for word as Orca speaks it on Linux.
        await toggle(circuit, state, 'A', () => page.keyboard.press('a'));
        expect((await toldSoFar()).at(-1) === 'switch A: closed, A: on, Out1: on, Out: on',
               `told "${(await toldSoFar()).at(-1)}"`);
        await toggle(circuit, state, 'B', () => page.keyboard.press('b'));
        const places = linux.places[circuit.form];
        await toggle(circuit, state, 'A', () => clickInside(page, window, middle(places.imSw1)));
        await toggle(circuit, state, 'B', async () => (await find('button', 'switch B: closed'))[0].press());
        // Back where it started; through the tree, the window closes as well.
        const [close] = await find('button', 'Close');
        await close.press();
        await gone(page, circuit.title);
    }]),
    ['nothing went wrong on the page', async () => {
        expect(page.errors.length === 0, `page errors: ${page.errors.join('; ')}`);
    }],
]);

await browser.close();
server.close();
