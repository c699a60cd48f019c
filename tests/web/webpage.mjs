// SPDX-FileCopyrightText: 2026 The Voltwise developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the web tests share: the page served from its folder, Debian's
// Chromium or Firefox driven through puppeteer-core, the program's windows
// as Qt puts them on the page, their pixels, and the Linux build's windows
// to hold them against.

import { readFileSync, readdirSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join } from 'node:path';
import puppeteer from 'puppeteer-core';

const types = {
    '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
    '.txt': 'text/plain', '.png': 'image/png',
};

// Serves the folder on a free port of 127.0.0.1, noting every path asked for.
// With maxAge (seconds), the browser may keep the files that long.
export async function serve(folder, { maxAge } = {}) {
    const files = new Set(readdirSync(folder));
    const asked = [];
    const server = createServer((request, response) => {
        const name = decodeURIComponent(new URL(request.url, 'http://x').pathname.slice(1)) || 'index.html';
        asked.push(name);
        if (!files.has(name)) {
            response.writeHead(404).end();
            return;
        }
        response.writeHead(200, {
            'Content-Type': types[extname(name)] ?? 'application/octet-stream',
            ...(maxAge ? { 'Cache-Control': `max-age=${maxAge}` } : {}),
        });
        response.end(readFileSync(join(folder, name)));
    });
    await new Promise(resolve => server.listen(0, '127.0.0.1', resolve));
    return { url: `http://127.0.0.1:${server.address().port}/`, asked, close: () => server.close() };
}

// Debian's browsers, headless. Chromium's sandbox needs user namespaces,
// which a root user in a container lacks; as any other user it keeps it.
export async function launch(browser, languages = ['en-US', 'en']) {
    if (browser === 'chromium') {
        const args = [`--accept-lang=${languages.join(',')}`, `--lang=${languages[0]}`];
        if (process.geteuid() === 0)
            args.push('--no-sandbox');
        return puppeteer.launch({ browser: 'chrome', executablePath: '/usr/bin/chromium', headless: true,
                                  args, env: { ...process.env, LANGUAGE: languages[0].replace('-', '_') } });
    }
    if (browser === 'firefox') {
        return puppeteer.launch({ browser: 'firefox', executablePath: '/usr/bin/firefox-esr', headless: true,
                                  extraPrefsFirefox: { 'intl.accept_languages': languages.join(',') } });
    }
    throw new Error(`no browser ${browser}`);
}

// Opens the page and waits until the explanation window is drawn. Collects
// every request the page makes and every error it reports.
export async function open(browser, url, { width = 1600, height = 1000, ratio = 1 } = {}) {
    const page = await browser.newPage();
    page.requests = [];
    page.errors = [];
    page.on('request', request => page.requests.push(request.url()));
    page.on('pageerror', error => page.errors.push(String(error)));
    await page.setViewport({ width, height, deviceScaleFactor: ratio });
    await page.goto(url);
    await waitFor(page, () => windows(page).then(all => all.length === 1 && all[0].drawn), 60000,
                  'no window drawn');
    return page;
}

// Fails with what was awaited (a text, or a function that tells it then).
export async function waitFor(page, condition, ms, what) {
    const end = Date.now() + ms;
    while (!(await condition())) {
        if (Date.now() > end) {
            const awaited = typeof what === 'function' ? what() : what;
            throw new Error(`${awaited} within ${ms} ms; page errors: ${page.errors.join('; ') || 'none'}`);
        }
        await new Promise(resolve => setTimeout(resolve, 50));
    }
}

// The windows shown, topmost last: the title, the frame and the inside
// (where Qt's canvas lies) in the page's pixels, and whether any of the
// inside has been drawn yet.
export function windows(page) {
    return page.evaluate(() => {
        const root = document.getElementById('qt-shadow-container')?.shadowRoot;
        if (!root)
            return [];
        const box = element => {
            const r = element.getBoundingClientRect();
            return { x: r.x, y: r.y, width: r.width, height: r.height };
        };
        return [...root.querySelectorAll('.qt-window')]
            .filter(element => element.style.display !== 'none')
            .sort((a, b) => Number(a.style.zIndex) - Number(b.style.zIndex))
            .map(element => {
                const canvas = element.querySelector('canvas.qt-window-content');
                const pixels = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
                return {
                    title: element.querySelector('.window-name')?.textContent ?? '',
                    frame: box(element),
                    client: box(canvas),
                    canvas: { width: canvas.width, height: canvas.height },
                    drawn: pixels.some((value, i) => i % 4 === 3 && value !== 0),
                };
            });
    });
}

export async function windowTitled(page, title, ms = 10000) {
    let found;
    await waitFor(page, async () => {
        found = (await windows(page)).find(w => w.title === title && w.drawn);
        return found;
    }, ms, `no window "${title}"`);
    return found;
}

export async function gone(page, title, ms = 10000) {
    await waitFor(page, async () => !(await windows(page)).some(w => w.title === title), ms,
                  `window "${title}" still shown`);
}

// The inside of the window as Qt drew it: width, height and RGBA bytes in
// the canvas's own pixels.
export async function pixels(page, title) {
    const data = await page.evaluate(title => {
        const root = document.getElementById('qt-shadow-container').shadowRoot;
        const element = [...root.querySelectorAll('.qt-window')]
            .find(e => e.querySelector('.window-name')?.textContent === title && e.style.display !== 'none');
        const canvas = element.querySelector('canvas.qt-window-content');
        const image = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
        let text = '';
        for (const value of image.data)
            text += String.fromCharCode(value);
        return { width: image.width, height: image.height, base64: btoa(text) };
    }, title);
    return { width: data.width, height: data.height, data: Buffer.from(data.base64, 'base64') };
}

// A PNG file as RGBA bytes, decoded by the browser itself.
export async function picture(page, file) {
    const data = await page.evaluate(async base64 => {
        const bytes = Uint8Array.from(atob(base64), c => c.charCodeAt(0));
        const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
        const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
        const context = canvas.getContext('2d');
        context.drawImage(bitmap, 0, 0);
        const image = context.getImageData(0, 0, bitmap.width, bitmap.height);
        let text = '';
        for (const value of image.data)
            text += String.fromCharCode(value);
        return { width: image.width, height: image.height, base64: btoa(text) };
    }, readFileSync(file).toString('base64'));
    return { width: data.width, height: data.height, data: Buffer.from(data.base64, 'base64') };
}

// The pixels of the rectangle (all of the image by default) that differ in
// some colour by more than a tenth of its range: anti-aliasing of the same
// shapes stays within it, a line or a letter out of place does not.
// Without a rectangle, images of different sizes differ everywhere.
export function differingPixels(a, b, rect) {
    if (!rect && (a.width !== b.width || a.height !== b.height))
        return Infinity;
    rect ??= { x: 0, y: 0, width: a.width, height: a.height };
    let count = 0;
    for (let y = rect.y; y < rect.y + rect.height; ++y) {
        for (let x = rect.x; x < rect.x + rect.width; ++x) {
            const i = 4 * (y * a.width + x);
            const j = 4 * (y * b.width + x);
            for (let c = 0; c < 3; ++c) {
                if (Math.abs(a.data[i + c] - b.data[j + c]) > 25) {
                    ++count;
                    break;
                }
            }
        }
    }
    return count;
}

export function colourAt(image, x, y) {
    const i = 4 * (y * image.width + x);
    return [...image.data.subarray(i, i + 3)].map(v => v.toString(16).padStart(2, '0')).join('').toUpperCase();
}

// The forms' places and the circuits, as the Linux build wrote them.
export function linuxBuild(folder) {
    const places = {};
    for (const line of readFileSync(join(folder, 'formgeometry.txt'), 'utf8').split('\n')) {
        const [window, element, x, y, width, height] = line.split(' ');
        if (line.startsWith('#') || !height)
            continue;
        places[window] ??= {};
        places[window][element] = { x: +x, y: +y, width: +width, height: +height };
    }
    const circuits = readFileSync(join(folder, 'circuits.txt'), 'utf8').trim().split('\n').map(line => {
        const [number, form, showX, showY, ...title] = line.split(' ');
        return { number: +number, form, show: { x: +showX, y: +showY }, title: title.join(' ') };
    });
    return { folder, places, circuits };
}

export function middle(rect) {
    return { x: rect.x + Math.floor(rect.width / 2), y: rect.y + Math.floor(rect.height / 2) };
}

// Clicks at a point of a window's inside, in its own pixels.
export async function clickInside(page, window, point) {
    await page.mouse.click(window.client.x + point.x, window.client.y + point.y);
}

// Nothing kept in the browser: cookies, local and session storage,
// IndexedDB and the Cache API.
export function storage(page) {
    return page.evaluate(async () => ({
        cookies: document.cookie,
        localStorage: localStorage.length,
        sessionStorage: sessionStorage.length,
        indexedDB: (await indexedDB.databases()).map(d => d.name),
        caches: await caches.keys(),
    }));
}

// A small runner: each check named, all run, any failure fails the program.
export async function checks(list) {
    let failed = 0;
    for (const [name, check] of list) {
        try {
            await check();
            console.log(`PASS: ${name}`);
        } catch (error) {
            ++failed;
            console.log(`FAIL: ${name}: ${error.stack ?? error}`);
        }
    }
    console.log(`${list.length - failed} passed, ${failed} failed`);
    process.exitCode = failed ? 1 : 0;
}

export function expect(condition, message) {
    if (!condition)
        throw new Error(message);
}

// Within the page's pixels, or within tolerance of them.
export function sameRect(actual, expected, what, tolerance = 0.5) {
    for (const key of ['x', 'y', 'width', 'height']) {
        if (key in expected && Math.abs(actual[key] - expected[key]) > tolerance)
            throw new Error(`${what}: ${JSON.stringify(actual)}, expected ${JSON.stringify(expected)}`);
    }
}
