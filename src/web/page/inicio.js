// The page's start: the fonts and the program loaded, the controls made, the window loaded at
// the size of the browser's, and the state the address names shown.
'use strict';

// A phone held upright shows the board across its width, as tall as the program makes it,
// and the controls below in the order a thumb goes through them. Below this height the window's
// layout, fitted whole, would make its type too small to read.
const ALTURA_MINIMA = 500;
const ORDEM_ESTREITA = ['lblOrdem', 'Label1', 'txtOrdem', 'cmdIniciar', 'chkPausado', 'cmdContinua', 'lblExplicacao',
  'cmdInicio', 'cmdAnterior', 'cmdReproduzir', 'cmdFim', 'lblPasso', 'sldPasso', 'spnVelocidade', 'chkExplicar',
  'chkAdivinhar', 'chkContraste', 'cmdConferir', 'cmdExportar', 'cmdCopiarLink', 'cmdApresentar', 'picQuadro',
  'cmdFechar'];

// A phone on its side shows the board as tall as the screen, the controls beside it.
function medidas() {
  estreita = window.innerWidth < window.innerHeight || window.innerHeight < ALTURA_MINIMA;
  const largura = Math.max(1, document.documentElement.clientWidth || window.innerWidth);
  const w = estreita ? Math.min(largura, Math.max(ALTURA_MINIMA / 2, window.innerHeight)) : largura;
  return { w, h: estreita ? tamanho.h || 1 : Math.max(1, window.innerHeight) };
}

// The controls in the order Tab goes through them, which is the order they show in on a phone.
function ordena() {
  const ordem = estreita ? ORDEM_ESTREITA : [...design.tabOrder, ...design.controls.map((d) => d.name)];
  const pai = document.getElementById('controles');
  for (const nome of new Set(ordem)) pai.append(el[nome].fora);
}

// The canvas at the size asked for, in device pixels behind CSS ones; what it held is gone.
function dimensiona(t) {
  const tela = document.getElementById('tela');
  const razao = window.devicePixelRatio || 1;
  tela.style.width = t.w + 'px';
  tela.style.height = t.h + 'px';
  tela.width = Math.round(t.w * razao);
  tela.height = Math.round(t.h * razao);
  ctx.setTransform(razao, 0, 0, razao, 0, 0);
  // A canvas given a size forgets its font; the painter keeps what it measured.
  if (pintor) pintor.fonteAtual = '';
  else pintor = new Pintor(ctx);
  tamanho = t;
  if (document.body.classList.contains('estreita') !== estreita) {
    document.body.classList.toggle('estreita', estreita);
    ordena();
  }
}

function ajustes() {
  const linhas = [];
  try {
    for (let i = 0; i < localStorage.length; ++i) {
      const chave = localStorage.key(i);
      if (chave.startsWith('quadrado.'))
        linhas.push(chave.slice(9) + '=' + String(localStorage.getItem(chave)).replace(/\n/g, ' '));
    }
  } catch (e) { /* no storage: the defaults */ }
  return linhas.join('\n');
}

async function inicia() {
  await Promise.all(['QM Sans', 'QM Serif', 'QM Comic'].map((f) => document.fonts.load(`bold 16px "${f}"`)));
  prog = await QuadradoMagico();
  design = JSON.parse(prog.UTF8ToString(prog._qm_design()));
  document.title = design.texts.programa;
  const pai = document.getElementById('controles');
  for (const d of design.controls) criaControle(d, pai);
  criaControle({ name: 'cmdCopiarLink', kind: 'button', text: design.texts.copiarLink,
                 tip: design.texts.dicaCopiarLink, label: '', face: 'MS Sans Serif', points: 9.75 }, pai);
  // Tab goes through the controls in the window's order, the page's own after "Exportar".
  const ordem = [...design.tabOrder];
  ordem.splice(ordem.indexOf('cmdExportar') + 1, 0, 'cmdCopiarLink');
  design.tabOrder = ordem;
  ctx = document.getElementById('tela').getContext('2d');
  dimensiona(medidas());
  ordena();
  ligaEventos();
  corre(chama('qm_load', ['number', 'number', 'number', 'string'], [tamanho.w, tamanho.h, estreita ? 1 : 0, ajustes()]));
  // The order box takes the focus first, its text selected, as the window opens.
  if (!new URLSearchParams(location.hash.slice(1)).has('ordem')) el.txtOrdem.dentro.focus();
  abreLink();
  window.addEventListener('hashchange', abreLink);
  let pedido = 0;
  window.addEventListener('resize', () => {
    cancelAnimationFrame(pedido);
    pedido = requestAnimationFrame(() => {
      const t = medidas();
      if (t.w === tamanho.w && (estreita || t.h === tamanho.h) &&
          document.body.classList.contains('estreita') === estreita) return;
      dimensiona(t);
      corre(chama('qm_resize', ['number', 'number', 'number'], [t.w, t.h, estreita ? 1 : 0]));
    });
  });
  requestAnimationFrame(() => { window.quadradoPronto = true; });
}

inicia().catch((e) => {
  document.body.textContent = String(e);
  throw e;
});
