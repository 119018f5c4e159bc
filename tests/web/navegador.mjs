// What the page's tests share: the site served on a free loopback port, the system's Chromium
// driven headless, a page opened at an address's state, and two PNGs compared pixel by pixel.
import { spawn, execFileSync } from 'node:child_process';
import assert from 'node:assert/strict';
import { chromium } from 'playwright-core';

// The site over HTTP as the user gets it: Python's server on a port the system picks, read back
// from what it prints, so that two runs at once never meet.
export async function serve(site) {
  const servidor = spawn('python3', ['-u', '-m', 'http.server', '--bind', '127.0.0.1', '0', '--directory', site],
    { stdio: ['ignore', 'pipe', 'ignore'] });
  const porta = await new Promise((pronto, falha) => {
    let lido = '';
    servidor.stdout.on('data', (parte) => {
      lido += parte;
      const achado = /port (\d+)/.exec(lido);
      if (achado) pronto(Number(achado[1]));
    });
    servidor.on('exit', (codigo) => falha(new Error(`the server ended (${codigo}) before serving`)));
  });
  return { endereco: `http://127.0.0.1:${porta}/`, fecha: () => servidor.kill() };
}

// Debian's Chromium, never a browser of Playwright's own.
export function abreNavegador() {
  return chromium.launch({
    executablePath: process.env.QM_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox'],
  });
}

// A fresh context (no storage kept from another test) at the address with this hash, once the
// page says it is ready. Dialogs and uncaught errors are collected, for `semFalhas`.
export async function abrePagina(navegador, endereco, hash, opcoes = {}) {
  const contexto = await navegador.newContext({
    viewport: opcoes.viewport ?? { width: 1366, height: 768 },
    acceptDownloads: true,
    permissions: opcoes.permissions ?? [],
  });
  if (opcoes.antes) await contexto.addInitScript(opcoes.antes);
  const pagina = await contexto.newPage();
  const dialogos = [], erros = [];
  pagina.on('dialog', (d) => { dialogos.push(`${d.type()}: ${d.message()}`); d.dismiss().catch(() => {}); });
  pagina.on('pageerror', (e) => erros.push(String(e)));
  await pagina.goto(endereco + (hash ? `#${hash}` : ''));
  await pagina.waitForFunction(() => window.quadradoPronto === true, null, { timeout: 60_000 });
  return { pagina, contexto, dialogos, erros };
}

// The page opened no alert or dialog and threw nothing, then closes it.
export async function semFalhas({ contexto, dialogos, erros }) {
  await contexto.close();
  assert.deepEqual(dialogos, [], 'the page opened a dialog');
  assert.deepEqual(erros, [], 'the page threw an error');
}

// "passo k de T" as the user reads it, as numbers.
export async function passo(pagina) {
  const texto = await pagina.locator('#lblPasso').innerText();
  const achado = /passo (\d+) de (\d+)/.exec(texto);
  assert.ok(achado, `lblPasso says "${texto}"`);
  return { k: Number(achado[1]), total: Number(achado[2]) };
}

// The state the address carries, e.g. { ordem: '6', passo: '20' }.
export async function hash(pagina) {
  return pagina.evaluate(() => Object.fromEntries(new URLSearchParams(location.hash.slice(1))));
}

// Waits until `condicao` (a function of the page, run in Node) holds, up to `ms`.
export async function aguarda(condicao, ms = 5000, descricao = 'the condition') {
  const limite = Date.now() + ms;
  for (;;) {
    if (await condicao()) return;
    if (Date.now() > limite) assert.fail(`${descricao} did not come within ${ms} ms`);
    await new Promise((r) => setTimeout(r, 50));
  }
}

// The desktop program's PNG of a state, written by its command line into `arquivo`.
export function pngDoPrograma(programa, argumentos, arquivo) {
  execFileSync(programa, [...argumentos, '--export', arquivo],
    { env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' }, stdio: ['ignore', 'inherit', 'inherit'] });
}

// Two PNGs compared in the browser's own decoder: their sizes, the share of pixels with a
// channel more than 64 apart, in the whole and in the 16 x 16 tile where they are densest (a
// glyph's antialiased edge differs by a thin line, a wrong number or mark by a solid patch), the
// mean difference of a channel (0 to 255), and a picture of the differences (red where over 64,
// on the first image faded) as PNG bytes.
export async function comparaPngs(navegador, a, b) {
  const pagina = await navegador.newPage();
  try {
    const r = await pagina.evaluate(async ([a64, b64]) => {
      const pixels = async (b64) => {
        const bytes = Uint8Array.from(atob(b64), (c) => c.charCodeAt(0));
        const bmp = await createImageBitmap(new Blob([bytes], { type: 'image/png' }),
          { colorSpaceConversion: 'none', premultiplyAlpha: 'none' });
        const tela = new OffscreenCanvas(bmp.width, bmp.height);
        const g = tela.getContext('2d');
        g.drawImage(bmp, 0, 0);
        return { w: bmp.width, h: bmp.height, d: g.getImageData(0, 0, bmp.width, bmp.height).data };
      };
      const p = await pixels(a64), q = await pixels(b64);
      if (p.w !== q.w || p.h !== q.h) return { tamanhos: [`${p.w}x${p.h}`, `${q.w}x${q.h}`] };
      const mapa = new ImageData(p.w, p.h);
      const LADO = 16, colunas = Math.ceil(p.w / LADO), ladrilhos = new Uint16Array(colunas * Math.ceil(p.h / LADO));
      let longe = 0, soma = 0;
      for (let i = 0; i < p.d.length; i += 4) {
        let maior = 0;
        for (let k = 0; k < 4; k++) {
          const d = Math.abs(p.d[i + k] - q.d[i + k]);
          soma += d;
          maior = Math.max(maior, d);
        }
        const cinza = 128 + (p.d[i] + p.d[i + 1] + p.d[i + 2]) / 6;
        const fora = maior > 64;
        if (fora) {
          longe++;
          const pixel = i / 4;
          ladrilhos[Math.floor(pixel / p.w / LADO) * colunas + Math.floor((pixel % p.w) / LADO)]++;
        }
        mapa.data.set(fora ? [255, 0, 0, 255] : [cinza, cinza, cinza, 255], i);
      }
      const tela = new OffscreenCanvas(p.w, p.h);
      tela.getContext('2d').putImageData(mapa, 0, 0);
      const blob = await tela.convertToBlob({ type: 'image/png' });
      const bytes = new Uint8Array(await blob.arrayBuffer());
      let binario = '';
      for (let i = 0; i < bytes.length; i += 0x8000) binario += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
      const n = p.d.length / 4;
      return {
        tamanho: `${p.w}x${p.h}`, foraDaTolerancia: longe / n, piorLadrilho: Math.max(...ladrilhos) / (LADO * LADO),
        diferencaMedia: soma / (4 * n), mapa: btoa(binario),
      };
    }, [a.toString('base64'), b.toString('base64')]);
    if (r.mapa) r.mapa = Buffer.from(r.mapa, 'base64');
    return r;
  } finally {
    await pagina.close();
  }
}

export const mediana = (valores) => {
  const v = [...valores].sort((x, y) => x - y);
  return v.length % 2 ? v[(v.length - 1) / 2] : (v[v.length / 2 - 1] + v[v.length / 2]) / 2;
};
