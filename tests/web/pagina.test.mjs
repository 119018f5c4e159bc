// The page in Chromium as its user meets it: an address's state, the board's pixels beside the
// desktop program's, the keys, playing, the explanation, a wrong order, the link, a phone's
// screen, and how fast it opens and steps.
//   node pagina.test.mjs OUT_FOLDER [DESKTOP_PROGRAM]   (the site in OUT_FOLDER/site)
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync, writeFileSync, statSync } from 'node:fs';
import { execFileSync } from 'node:child_process';
import path from 'node:path';
import {
  serve, abreNavegador, abrePagina, semFalhas, passo, hash, aguarda, pngDoPrograma, comparaPngs, mediana,
} from './navegador.mjs';

const [saida, programa] = process.argv.slice(2);
const site = path.join(saida, 'site');
let servidor, navegador;

before(async () => {
  servidor = await serve(site);
  navegador = await abreNavegador();
});
after(async () => {
  await navegador?.close();
  servidor?.fecha();
});

const abre = (hashDoEstado, opcoes) => abrePagina(navegador, servidor.endereco, hashDoEstado, opcoes);
const explicacao = (pagina) => pagina.locator('#lblExplicacao').innerText();

// States opened from a link, each as the desktop program exports it from its command line.
const estados = [
  { hash: 'ordem=6&passo=20&explicar=1', lblPasso: 'passo 20 de 36', programa: ['--order', '6', '--step', '20', '--explain'] },
  { hash: 'ordem=7&passo=49', lblPasso: 'passo 49 de 49', programa: ['--order', '7', '--step', '49'] },
  { hash: 'ordem=8&passo=70&explicar=1', lblPasso: 'passo 70 de 80', programa: ['--order', '8', '--step', '70', '--explain'] },
  { hash: 'ordem=10&passo=20&explicar=1&contraste=1', lblPasso: 'passo 20 de 100',
    programa: ['--order', '10', '--step', '20', '--explain', '--contrast'] },
];
// Text is drawn by two different rasterisers, so its antialiased edges may differ by thin lines
// (seen: at most 0.08 % of the pixels, 9 % of the worst tile, 0.33 in the mean); a number, a mark
// or a line of the grid that differs is a solid patch: one step more at order 6 explained moves
// 0.7 % of the pixels, 57 % of its worst tile and 0.8 in the mean.
const MAIS_QUE_64_NO_MAXIMO = 0.0025;
const PIOR_LADRILHO_NO_MAXIMO = 0.2;
const DIFERENCA_MEDIA_NO_MAXIMO = 0.6;

for (const estado of estados) {
  test(`a link to #${estado.hash} shows that step, and its exported PNG is the desktop program's`, async (t) => {
    const aberta = await abre(estado.hash);
    const { pagina } = aberta;
    assert.equal((await pagina.locator('#lblPasso').innerText()).trim(), estado.lblPasso);
    if (estado.hash.includes('explicar=1')) assert.notEqual((await explicacao(pagina)).trim(), '');
    const [baixado] = await Promise.all([pagina.waitForEvent('download'), pagina.click('#cmdExportar')]);
    const ordem = new URLSearchParams(estado.hash).get('ordem');
    assert.equal(baixado.suggestedFilename(), `quadrado-ordem-${ordem}.png`);
    const nome = estado.hash.replace(/[=&]/g, '-');
    const daPagina = path.join(saida, `pagina-${nome}.png`);
    await baixado.saveAs(daPagina);
    await semFalhas(aberta);
    if (!programa) return t.skip('no desktop program to compare with (built without Qt)');

    const doPrograma = path.join(saida, `programa-${nome}.png`);
    pngDoPrograma(programa, estado.programa, doPrograma);
    const r = await comparaPngs(navegador, readFileSync(daPagina), readFileSync(doPrograma));
    assert.ok(!r.tamanhos, `the page's PNG is ${r.tamanhos?.[0]}, the program's ${r.tamanhos?.[1]}`);
    writeFileSync(path.join(saida, `diferencas-${nome}.png`), r.mapa);
    const figuras = `${(100 * r.foraDaTolerancia).toFixed(3)} % of the pixels more than 64 apart, ` +
      `${(100 * r.piorLadrilho).toFixed(1)} % in the worst 16x16 tile, mean difference ${r.diferencaMedia.toFixed(3)} of 255`;
    console.log(`pixels #${estado.hash}: ${r.tamanho}, ${figuras}`);
    assert.ok(r.foraDaTolerancia <= MAIS_QUE_64_NO_MAXIMO, figuras);
    assert.ok(r.piorLadrilho <= PIOR_LADRILHO_NO_MAXIMO, `${figuras}; see diferencas-${nome}.png`);
    assert.ok(r.diferencaMedia <= DIFERENCA_MEDIA_NO_MAXIMO, `mean difference ${r.diferencaMedia}`);
  });
}

test('the arrows, Home and End on the board step through the construction, and the address follows', async () => {
  const aberta = await abre('ordem=6&passo=20');
  const { pagina } = aberta;
  await pagina.focus('#picQuadro');
  for (const [tecla, esperado] of [['ArrowRight', 21], ['ArrowLeft', 20], ['ArrowLeft', 19], ['End', 36], ['Home', 0]]) {
    await pagina.keyboard.press(tecla);
    assert.deepEqual(await passo(pagina), { k: esperado, total: 36 }, `after ${tecla}`);
    await aguarda(async () => (await hash(pagina)).passo === String(esperado), 2000, `passo=${esperado} in the address after ${tecla}`);
    assert.equal((await hash(pagina)).ordem, '6');
  }
  await semFalhas(aberta);
});

test('"Reproduzir" plays the steps and "Pausar" stops them', async () => {
  const aberta = await abre('ordem=10&passo=0');
  const { pagina } = aberta;
  const botao = pagina.locator('#cmdReproduzir');
  assert.equal((await botao.innerText()).trim(), 'Reproduzir');
  await botao.click();
  await aguarda(async () => (await passo(pagina)).k > 1, 5000, 'two steps played');
  assert.equal((await botao.innerText()).trim(), 'Pausar');
  await botao.click();
  const parado = (await passo(pagina)).k;
  assert.equal((await botao.innerText()).trim(), 'Reproduzir');
  await pagina.waitForTimeout(1500); // three steps at the first speed, 2 a second
  assert.equal((await passo(pagina)).k, parado, 'the step moved after "Pausar"');
  await semFalhas(aberta);
});

test('ticking "Explicar" shows the step\'s sentence and puts explicar=1 in the address', async () => {
  const aberta = await abre('ordem=6&passo=20');
  const { pagina } = aberta;
  const frase = pagina.locator('#lblExplicacao');
  assert.ok(!(await frase.isVisible()) || (await frase.innerText()).trim() === '', 'a sentence before "Explicar"');
  await pagina.check('#chkExplicar');
  await aguarda(async () => (await frase.isVisible()) && (await frase.innerText()).trim() !== '', 2000, 'the sentence');
  await aguarda(async () => (await hash(pagina)).explicar === '1', 2000, 'explicar=1 in the address');
  await semFalhas(aberta);
});

test('a wrong order is refused on the page, with the desktop\'s message for one out of range, and no dialog', async () => {
  const aberta = await abre('ordem=6&passo=20');
  const { pagina } = aberta;
  const caixa = pagina.locator('#txtOrdem');
  const semEspacos = (s) => s.replace(/\s+/g, ' ').trim();
  const foraDoIntervalo = 'Entrada incorreta Reentre! Digite um inteiro menor ou igual a 30 ou maior ou igual a 3';
  for (const [digitado, mensagem] of [['31', foraDoIntervalo], ['2', foraDoIntervalo], ['3a', null]]) {
    await caixa.click();
    await pagina.keyboard.press('Control+a');
    await pagina.keyboard.type(digitado);
    await pagina.keyboard.press('Enter');
    if (mensagem) {
      await aguarda(async () => semEspacos(await pagina.locator('#mensagem').innerText()) === mensagem, 2000,
        `the message for "${digitado}"`);
      assert.equal(await pagina.locator('#mensagem').getAttribute('role'), 'alert');
    }
    assert.deepEqual(await passo(pagina), { k: 20, total: 36 }, `the board changed after "${digitado}"`);
    assert.equal((await hash(pagina)).ordem, '6');
    const foco = await pagina.evaluate(() => {
      const e = document.activeElement;
      return { id: e.id, todo: e.selectionStart === 0 && e.selectionEnd === e.value.length && e.value !== '' };
    });
    assert.deepEqual(foco, { id: 'txtOrdem', todo: true }, `the box takes the focus back, its text selected, after "${digitado}"`);
    assert.equal(await pagina.locator('dialog[open]').count(), 0, `a dialog opened on the page after "${digitado}"`);
  }
  await semFalhas(aberta);
});

test('a screen reader finds the board as a grid of named cells, the quiz\'s cursor in focus', async () => {
  const aberta = await abre('ordem=3&passo=2');
  const { pagina } = aberta;
  const quadro = pagina.getByRole('grid');
  assert.equal(await quadro.getByRole('gridcell').count(), 9);
  // The 1 in the top row's middle, the 2 in the bottom right corner, the rest empty.
  assert.equal(await quadro.getByRole('gridcell', { name: 'linha 1, coluna 2: 1' }).count(), 1);
  assert.equal(await quadro.getByRole('gridcell', { name: 'linha 3, coluna 3: 2' }).count(), 1);
  assert.equal(await quadro.getByRole('gridcell', { name: /vazia$/ }).count(), 7);
  await pagina.check('#chkAdivinhar');
  await pagina.focus('#picQuadro');
  await pagina.keyboard.press('ArrowDown');
  const foco = await pagina.locator('#picQuadro').getAttribute('aria-activedescendant');
  assert.equal(await pagina.locator(`[id="${foco}"]`).innerText(), 'linha 2, coluna 1: vazia');
  await semFalhas(aberta);
});

test('"Conferir…" reads a square from a file the user picks, and refuses one past 1 MB on the page', async () => {
  const aberta = await abre('ordem=3');
  const { pagina } = aberta;
  const escolhe = async (nome, texto) => {
    await pagina.click('#cmdConferir');
    await pagina.locator('#pergunta').waitFor();
    const [seletor] = await Promise.all([pagina.waitForEvent('filechooser'),
      pagina.getByRole('button', { name: 'Abrir arquivo…' }).click()]);
    await seletor.setFiles({ name: nome, mimeType: 'text/plain', buffer: Buffer.from(texto) });
  };
  await escolhe('lo-shu.txt', '2 7 6\n9 5 1\n4 3 8\n');
  // The square read is on the board to be looked at, or changed, before "Conferir" checks it.
  await aguarda(async () => (await pagina.locator('#cmdConferir').innerText()) === 'Conferir', 2000, 'the square read');
  await pagina.click('#cmdConferir');
  await aguarda(async () => (await explicacao(pagina)).startsWith('É um quadrado mágico de ordem 3'), 2000,
    'the verdict on the square read');
  await pagina.keyboard.press('Escape');
  await escolhe('grande.txt', '1 '.repeat(600000));
  const mensagem = pagina.locator('#mensagem');
  await aguarda(async () => (await mensagem.isVisible()) &&
    (await mensagem.innerText()).startsWith('Não foi possível ler “grande.txt”'), 2000, 'the refusal of a large file');
  await semFalhas(aberta);
});

test('"Apresentar" takes the whole screen with the board alone, and the browser\'s Escape brings the page back', async () => {
  const aberta = await abre('ordem=8&passo=30&explicar=1');
  const { pagina } = aberta;
  const lugar = () => pagina.locator('#picQuadro').boundingBox();
  const antes = await lugar();
  await pagina.click('#cmdApresentar');
  await aguarda(() => pagina.evaluate(() => !!document.fullscreenElement), 2000, 'the whole screen');
  await aguarda(async () => (await lugar()).width > antes.width * 1.3, 2000, 'the board drawn larger');
  assert.ok(!(await pagina.locator('#txtOrdem').isVisible()), 'the order box out of the way');
  await pagina.evaluate(() => document.exitFullscreen());
  await aguarda(async () => (await pagina.locator('#txtOrdem').isVisible()) &&
    Math.abs((await lugar()).width - antes.width) < 2, 2000, 'the page as it was');
  await semFalhas(aberta);
});

test('"Copiar link" puts the address of the step shown on the clipboard', async () => {
  const aberta = await abre('ordem=6&passo=20', { permissions: ['clipboard-read', 'clipboard-write'] });
  const { pagina } = aberta;
  await pagina.focus('#picQuadro');
  await pagina.keyboard.press('ArrowRight');
  await aguarda(async () => (await hash(pagina)).passo === '21', 2000, 'passo=21 in the address');
  await pagina.click('#cmdCopiarLink');
  const endereco = await pagina.evaluate(() => location.href);
  await aguarda(async () => (await pagina.evaluate(() => navigator.clipboard.readText())) === endereco, 2000,
    `${endereco} on the clipboard`);
  await semFalhas(aberta);
});

// Every control the page shows, by the desktop's names.
const controles = ['txtOrdem', 'cmdIniciar', 'chkPausado', 'cmdContinua', 'cmdInicio', 'cmdFim', 'cmdAnterior',
  'cmdReproduzir', 'spnVelocidade', 'lblPasso', 'sldPasso', 'chkExplicar', 'lblExplicacao', 'cmdExportar',
  'chkAdivinhar', 'chkContraste', 'cmdConferir', 'cmdApresentar', 'picQuadro', 'lblOrdem', 'Label1',
  'cmdFechar', 'cmdCopiarLink'];

test('on a phone held upright every control fits across the screen and the board is wider than 300 px', async () => {
  const aberta = await abre('ordem=6&passo=20&explicar=1', { viewport: { width: 390, height: 844 } });
  const { pagina } = aberta;
  await pagina.screenshot({ path: path.join(saida, 'telefone-390x844.png'), fullPage: true });
  const fora = [];
  for (const id of controles) {
    const controle = pagina.locator(`#${id}`);
    if (!(await controle.count()) || !(await controle.isVisible())) continue;
    const caixa = await controle.boundingBox();
    if (caixa.x < -0.5 || caixa.x + caixa.width > 390.5) fora.push(`${id} ${Math.round(caixa.x)}..${Math.round(caixa.x + caixa.width)}`);
  }
  assert.deepEqual(fora, [], 'controls beyond the screen\'s width');
  assert.ok(await pagina.evaluate(() => document.documentElement.scrollWidth <= innerWidth), 'the page scrolls sideways');
  for (const id of ['tela', 'picQuadro']) {
    const caixa = await pagina.locator(`#${id}`).boundingBox();
    assert.ok(caixa && caixa.width > 300, `#${id} is ${caixa?.width} px wide`);
  }
  await semFalhas(aberta);
});

test('on a 1366 x 768 screen the page shows the board and its controls (screenshot)', async () => {
  const aberta = await abre('ordem=6&passo=20&explicar=1');
  await aberta.pagina.screenshot({ path: path.join(saida, 'computador-1366x768.png') });
  assert.ok((await aberta.pagina.locator('#picQuadro').boundingBox()).width > 300);
  await semFalhas(aberta);
});

// The moment the page says it is ready, after the navigation's start.
function medePronto() {
  let valor;
  Object.defineProperty(window, 'quadradoPronto', {
    configurable: true,
    get: () => valor,
    set: (v) => {
      if (v === true && window.testeProntoEm === undefined) window.testeProntoEm = performance.now();
      valor = v;
    },
  });
}
// The desktop benchmark's lines for the same moves: the window's time and its plain-painting floor.
function linhasDoBanco(saida) {
  return saida.split('\n').filter((l) => /^(StepBack|Jump)\/30/.test(l)).map((l) => {
    const [nome] = l.split('/');
    const programa = Number(/program_ms=([\d.]+)/.exec(l)?.[1]), piso = Number(/floor_ms=([\d.]+)/.exec(l)?.[1]);
    return `${nome === 'StepBack' ? 'a step back' : 'a jump'} in order 30 drawn in ${programa.toFixed(1)} ms ` +
      `(plain QPainter drawing the same pixels: ${piso.toFixed(1)} ms)`;
  });
}

// For every key, the time from its event to the end of the first frame drawn after it, and the
// page's own work on it: from its event until the canvas holds the new board.
function medeTeclas() {
  window.testeTemposDeTecla = [];
  window.testeTrabalho = [];
  addEventListener('keydown', (e) => window.testeTrabalho.push(performance.now() - e.timeStamp));
  addEventListener('keydown', (e) => {
    requestAnimationFrame(() => {
      const canal = new MessageChannel();
      canal.port1.onmessage = () => window.testeTemposDeTecla.push(performance.now() - e.timeStamp);
      canal.port2.postMessage(0);
    });
  }, true);
}

test('how fast order 30 opens and steps (figures printed, not judged)', async () => {
  const prontos = [];
  for (let i = 0; i < 5; i++) {
    const aberta = await abre('ordem=30&passo=450', { antes: medePronto });
    prontos.push(await aberta.pagina.evaluate(() => window.testeProntoEm));
    await semFalhas(aberta);
  }
  const aberta = await abre('ordem=30&passo=450', { antes: medeTeclas });
  const { pagina } = aberta;
  await pagina.focus('#picQuadro');
  const tempos = async (teclas) => {
    const inicio = await pagina.evaluate(() => window.testeTemposDeTecla.length);
    for (const [i, tecla] of teclas.entries()) {
      await pagina.keyboard.press(tecla);
      await pagina.waitForFunction((n) => window.testeTemposDeTecla.length >= n, inicio + i + 1);
    }
    return (await pagina.evaluate(() => window.testeTemposDeTecla)).slice(inicio);
  };
  const trabalhoAntes = await pagina.evaluate(() => window.testeTrabalho.length);
  const atras = await tempos(Array(20).fill('ArrowLeft'));
  const trabalhoAtras = (await pagina.evaluate(() => window.testeTrabalho)).slice(trabalhoAntes);
  assert.deepEqual(await passo(pagina), { k: 430, total: 900 });
  const trabalhoDepois = await pagina.evaluate(() => window.testeTrabalho.length);
  const saltos = await tempos(Array(20).fill(['End', 'Home']).flat());
  const trabalhoSaltos = (await pagina.evaluate(() => window.testeTrabalho)).slice(trabalhoDepois);
  const fim = saltos.filter((_, i) => i % 2 === 0), inicio = saltos.filter((_, i) => i % 2 === 1);
  await semFalhas(aberta);
  const ms = (v) => `${v.toFixed(1)} ms`;
  const bytes = (arquivo) => statSync(path.join(site, arquivo)).size;
  console.log(`performance: #ordem=30&passo=450 ready in ${ms(mediana(prontos))} after navigating (median of 5, ` +
    `${ms(Math.min(...prontos))} to ${ms(Math.max(...prontos))})`);
  console.log(`performance: order 30, a step back (ArrowLeft) drawn in ${ms(mediana(atras))} (median of 20, ` +
    `slowest ${ms(Math.max(...atras))})`);
  console.log(`performance: order 30, End drawn in ${ms(mediana(fim))}, Home in ${ms(mediana(inicio))} (medians of 20)`);
  console.log(`performance: order 30, the page's work until the canvas holds the board: a step back ` +
    `${ms(mediana(trabalhoAtras))} (slowest ${ms(Math.max(...trabalhoAtras))}), End or Home ` +
    `${ms(mediana(trabalhoSaltos))} (slowest ${ms(Math.max(...trabalhoSaltos))}); the frame is shown at the next ` +
    `screen refresh`);
  // The desktop window beside it, in the same run: its benchmark of the same moves.
  if (process.env.QM_BENCH_DESKTOP) {
    const saida = execFileSync(process.env.QM_BENCH_DESKTOP,
      ['--benchmark_filter=^(StepBack|Jump)/30', '--benchmark_min_time=0.3'],
      { encoding: 'utf8', env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' } });
    for (const linha of linhasDoBanco(saida)) console.log(`performance: desktop ${linha}`);
  }
  console.log(`performance: quadrado.wasm ${bytes('quadrado.wasm')} bytes, quadrado.js ${bytes('quadrado.js')} bytes`);
});
