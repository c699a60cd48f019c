// SPDX-FileCopyrightText: 2026 The Voltwise developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Measures the browser build of Voltwise beside a bare Qt program for the
// browser (bench/web/baseline.cpp), each served from its folder on
// 127.0.0.1 with the same page: what the browser fetches, raw and as gzip -9
// and brotli would send it, and the first paint, from navigation until Qt
// first puts pixels into a window's canvas. Cold is a new browser with an
// empty profile for every run; warm is one browser whose cache holds the
// files. The two programs take turns, run by run, in the same browser.
// Prints each figure's median, minimum and maximum and the ratio of the
// medians. Not part of the test suite.
//
// Usage: node run.mjs PROGRAM-FOLDER BASELINE-FOLDER [--runs N] [--browser chromium|firefox]

import { existsSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { constants, brotliCompressSync, gzipSync } from 'node:zlib';
import { launch, serve } from '../../tests/web/webpage.mjs';

const usage = 'usage: node run.mjs PROGRAM-FOLDER BASELINE-FOLDER [--runs N] [--browser chromium|firefox]';
const [programFolder, baselineFolder, ...options] = process.argv.slice(2);
let runs = 7;
let browserName = 'chromium';
for (let i = 0; i < options.length; i += 2) {
    if (options[i] === '--runs' && Number(options[i + 1]) > 0)
        runs = Number(options[i + 1]);
    else if (options[i] === '--browser' && ['chromium', 'firefox'].includes(options[i + 1]))
        browserName = options[i + 1];
    else
        throw new Error(usage);
}
if (!baselineFolder)
    throw new Error(usage);

// The page's own pixels go through putImageData, once Qt has drawn a window;
// the first call that carries any opaque pixel is the first paint.
function markFirstPaint() {
    const put = CanvasRenderingContext2D.prototype.putImageData;
    CanvasRenderingContext2D.prototype.putImageData = function (image, ...rest) {
        put.call(this, image, ...rest);
        if (window.firstPaint === undefined && this.canvas.classList.contains('qt-window-content')) {
            for (let i = 3; i < image.data.length; i += 4) {
                if (image.data[i] !== 0) {
                    window.firstPaint = performance.now();
                    break;
                }
            }
        }
    };
}

async function firstPaint(browser, url) {
    const page = await browser.newPage();
    await page.setViewport({ width: 1600, height: 1000 });
    await page.evaluateOnNewDocument(markFirstPaint);
    await page.goto(url);
    const handle = await page.waitForFunction(() => window.firstPaint, { timeout: 60000, polling: 50 });
    const ms = await handle.jsonValue();
    await page.close();
    return ms;
}

const servers = {
    voltwise: await serve(programFolder, { maxAge: 3600 }),
    baseline: await serve(baselineFolder, { maxAge: 3600 }),
};
const names = Object.keys(servers);
// Each goes first in every other run, so neither always finds the machine
// the warmer. Run 0 is a warm-up and is not counted.
const order = run => (run % 2 ? [...names].reverse() : names);
const times = { cold: {}, warm: {} };
for (const kind of Object.keys(times))
    for (const name of names)
        times[kind][name] = [];

for (let run = 0; run <= runs; ++run) {
    for (const name of order(run)) {
        const browser = await launch(browserName);
        const ms = await firstPaint(browser, servers[name].url);
        await browser.close();
        if (run > 0)
            times.cold[name].push(ms);
    }
}
const browser = await launch(browserName);
for (let run = 0; run <= runs; ++run) {
    for (const name of order(run)) {
        const ms = await firstPaint(browser, servers[name].url);
        if (run > 0)
            times.warm[name].push(ms);
    }
}
await browser.close();

// What each page fetched, as a server would send it.
function sizes(folder, asked) {
    const files = [...new Set(asked)].filter(file => existsSync(join(folder, file)));
    const total = { raw: 0, gzip: 0, brotli: 0 };
    const rows = files.map(file => {
        const data = readFileSync(join(folder, file));
        const row = {
            file,
            raw: data.length,
            gzip: gzipSync(data, { level: 9 }).length,
            brotli: brotliCompressSync(data, {
                params: {
                    [constants.BROTLI_PARAM_QUALITY]: 11,
                    [constants.BROTLI_PARAM_LGWIN]: 24,
                    [constants.BROTLI_PARAM_SIZE_HINT]: data.length,
                },
            }).length,
        };
        for (const key of Object.keys(total))
            total[key] += row[key];
        return row;
    });
    return [...rows, { file: 'the whole page', ...total }];
}

const mb = bytes => (bytes / 1e6).toFixed(2);
// A 10 Mbit/s line carries 1.25 MB a second, if the page has it to itself.
const line = bytes => (bytes * 8 / 10e6).toFixed(1);
for (const name of names) {
    servers[name].close();
    console.log(`\n${name}: what the browser fetched, MB (and seconds on a 10 Mbit/s line)`);
    console.log('file'.padEnd(16), 'raw'.padStart(14), 'gzip -9'.padStart(14), 'brotli -q 11'.padStart(14));
    for (const row of sizes(name === 'voltwise' ? programFolder : baselineFolder, servers[name].asked)) {
        console.log(row.file.padEnd(16), ...['raw', 'gzip', 'brotli'].map(
            key => `${mb(row[key])} (${line(row[key])} s)`.padStart(14)));
    }
}

const median = list => {
    const sorted = [...list].sort((a, b) => a - b);
    const middle = Math.floor(sorted.length / 2);
    return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const figure = list => `${median(list).toFixed(0)} (${Math.min(...list).toFixed(0)}-${Math.max(...list).toFixed(0)})`;
console.log(`\nFirst paint in ${browserName}, ms from navigation, median (min-max) of ${runs} runs each:`);
console.log(''.padEnd(6), 'voltwise'.padStart(16), 'baseline'.padStart(16), 'ratio'.padStart(7));
for (const [kind, list] of Object.entries(times)) {
    const ratio = median(list.voltwise) / median(list.baseline);
    console.log(kind.padEnd(6), figure(list.voltwise).padStart(16), figure(list.baseline).padStart(16),
                ratio.toFixed(2).padStart(7));
}
console.log('Targets: the whole page <= 4 MB with brotli; first paint <= 1.10 of the baseline\'s.');
