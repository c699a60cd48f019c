// SPDX-FileCopyrightText: 2026 The Voltwise developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program speaks the first of the browser's languages that it has a
// translation for, as it speaks the desktop's on Linux; a region it has no
// translation for takes none of another region's. Hindi, Arabic and
// Vietnamese, whose letters take faces the program brings, look as on Linux.
//
// Usage: node languages.mjs chromium|firefox PAGE-FOLDER LINUX-PICTURES

import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import {
    checks, clickInside, colourAt, differingPixels, expect, launch, linuxBuild, open, picture, pixels, serve,
    waitFor, windowTitled,
} from './webpage.mjs';

const [browserName, pageFolder, linuxFolder] = process.argv.slice(2);
const linux = linuxBuild(linuxFolder);
const translations = join(dirname(fileURLToPath(import.meta.url)), '../../translations');
const server = await serve(pageFolder);
const [first] = linux.circuits;
const mainTitle = 'Logic gates: XOR';

// The translation of an English text in a language's file, as the program shows it.
function translated(language, text) {
    if (!language)
        return text;
    const ts = readFileSync(join(translations, `voltwise_${language}.ts`), 'utf8');
    const escaped = text.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
    const found = ts.match(new RegExp(`<source>${escaped}</source>\\s*<translation>([^<]*)</translation>`));
    expect(found, `no translation of "${text}" in voltwise_${language}.ts`);
    return found[1];
}

const cases = [
    [['de-DE', 'de'], 'de'],
    [['ja-JP', 'ja'], 'ja'],
    [['zh-TW', 'zh'], null],
    [['pt-PT', 'pt'], null],
    [['pt-PT', 'pt', 'de'], 'de'],
];

// Scripts that take faces of their own, drawn as the Linux build draws them.
// Qt 6.8 here breaks one line of the Vietnamese memo a word earlier than
// Qt 6.4 on Linux, where the line fills the memo to its last pixel: there
// the window is held against Linux's above the memos, where the title and
// the labels show the letters in both of the faces.
const scripts = [[['hi-IN', 'hi'], 'hi', true], [['ar-EG', 'ar'], 'ar', true], [['vi-VN', 'vi'], 'vi', false]];

await checks([...cases.map(([languages, language]) => [
    `a browser asking for ${languages.join(', ')} gets ${language ?? 'English'}`, async () => {
        const browser = await launch(browserName, languages);
        try {
            const page = await open(browser, server.url);
            const main = await windowTitled(page, translated(language, mainTitle));
            const menuBar = Math.round(main.client.height - linux.places.fVoltwise.fVoltwise.height);
            await clickInside(page, main, { x: first.show.x, y: first.show.y + menuBar });
            const circuit = await windowTitled(page, translated(language, first.title));
            // The keys stay A and B in every language.
            await page.keyboard.press('a');
            const lamp = linux.places[first.form].shA;
            await waitFor(page, async () => colourAt(await pixels(page, circuit.title),
                                                     lamp.x + (lamp.width >> 1), lamp.y + (lamp.height >> 1)) === '00FF00',
                          5000, 'lamp A lit after the key A');
        } finally {
            await browser.close();
        }
    }]),
    ...scripts.map(([languages, language, whole]) => [
        `a browser asking for ${languages.join(', ')} shows its letters as on Linux`, async () => {
            const browser = await launch(browserName, languages);
            try {
                const page = await open(browser, server.url);
                const title = translated(language, mainTitle);
                const main = await windowTitled(page, title);
                const file = join(linux.folder, `explanation-${language}.png`);
                const linuxImage = await picture(page, file);
                const menuBar = Math.round(main.client.height - linux.places.fVoltwise.fVoltwise.height);
                const aboveMemos = { x: 0, y: 0, width: linuxImage.width, height: menuBar + linux.places.fVoltwise.Memo1.y };
                let differing;
                await waitFor(page, async () => {
                    const browserImage = await pixels(page, title);
                    differing = whole || browserImage.width !== linuxImage.width
                        ? differingPixels(browserImage, linuxImage)
                        : differingPixels(browserImage, linuxImage, aboveMemos);
                    return differing === 0;
                }, 5000, () => `the explanation window like ${file}${whole ? '' : ' above the memos'} (${differing} pixels differ)`);
            } finally {
                await browser.close();
            }
        }]),
]);
server.close();
