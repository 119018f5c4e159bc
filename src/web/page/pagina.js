// The page: makes the window's controls, hands every event to the program by its handler's
// name, and carries out what the program answers (draw, set a control, show a message).
'use strict';

const TECLAS = { ArrowRight: 0, ArrowLeft: 1, PageDown: 2, PageUp: 3, ' ': 4, Home: 5, End: 6, '+': 7, '-': 8,
                 F11: 9, Escape: 10 };
const TECLAS_DO_QUADRO = { ArrowUp: 0, ArrowDown: 1, ArrowLeft: 2, ArrowRight: 3, Tab: 4, PageDown: 4,
                           PageUp: 5, Enter: 6, Backspace: 7, Delete: 8, Escape: 9 };
const OCULTOS_NA_PAGINA = new Set(['cmdFechar']);     // a page closes with its tab

let prog, design, pintor, ctx;
const el = {};            // name: { fora: the element placed, dentro: the one that takes input }
let escala = 1;           // the type's scale, as the layout's units are to the pixels
const escalas = {};       // a control's own multiple of its type
let estreita = false;
let caixaComFoco = false, validacaoPendente = false;
let relogio = 0;
let exportando = null;    // the image a PNG is being painted into
let tamanho = { w: 0, h: 0 };
let ultimoLink = '';

function chama(nome, tipos, args) {
  return prog.ccall(nome, 'string', tipos, args);
}

// Runs a program call and carries out its commands; the state the page's address names
// follows every event the user or the clock raises.
function corre(json) {
  const comandos = JSON.parse(json);
  let primeiro = null;
  for (const c of comandos) {
    if (c[0] === 'keyascii' || c[0] === 'used') { primeiro = c[1]; continue; }
    executa(c);
  }
  return primeiro;
}

function evento(json) {
  escondeMensagem();
  const r = corre(json);
  atualizaLink();
  return r;
}

function executa(c) {
  if (exportando && c[0] !== 'pngend') { exportando.pintor.pinta(c); return; }
  if (pintor.pinta(c)) return;
  const alvo = el[c[1]];
  switch (c[0]) {
    case 'area': dimensiona({ w: c[1], h: c[2] }); break;
    case 'fill':
      document.body.style.background = c[1];
      pintor.preenche(c[1], tamanho.w, tamanho.h);
      break;
    case 'place': {
      const e = el[c[1]];
      if (!e) break;
      Object.assign(e.fora.style, { left: c[2] + 'px', top: c[3] + 'px', width: c[4] + 'px', height: c[5] + 'px' });
      e.colocado = true;
      break;
    }
    case 'back': if (alvo) alvo.fora.style.background = c[2]; break;
    case 'focus': if (alvo) alvo.dentro.focus(); break;
    case 'check': if (alvo) alvo.dentro.checked = c[2]; break;
    case 'select':
      if (alvo) alvo.dentro.setSelectionRange(c[2], c[2] + c[3]);
      break;
    case 'text': escreve(c[1], c[2]); break;
    case 'enable':
      if (alvo) {
        alvo.dentro.disabled = !c[2];
        alvo.fora.classList.toggle('desabilitado', !c[2]);
      }
      break;
    case 'range': if (alvo) { alvo.dentro.min = c[2]; alvo.dentro.max = c[3]; } break;
    case 'value':
      if (alvo) {
        alvo.dentro.value = c[2];
        if (c[1] === 'spnVelocidade') sufixo(c[2]);
      }
      break;
    case 'keys': teclas(c[1]); break;
    case 'show': mostra(c[1], c[2]); break;
    case 'typescale': escala = c[1]; tipos(); break;
    case 'controlscale': escalas[c[1]] = c[2]; tipos(); break;
    case 'board': quadroParaLeitor(c[1], c[2], c[3], c[4]); break;
    case 'announce': document.getElementById('anuncio').textContent = c[1]; break;
    case 'message': mensagem(c[1]); break;
    case 'beep': bipe(); break;
    case 'ask': pergunta(c[1], c[2]); break;
    case 'setting': try { localStorage.setItem('quadrado.' + c[1], c[2]); } catch (e) { /* private mode */ } break;
    case 'timer':
      clearInterval(relogio);
      relogio = c[1] > 0 ? setInterval(() => evento(chama('qm_raise', ['string'], ['tmrReproducao_Timer'])), c[1]) : 0;
      break;
    case 'fullscreen': telaCheia(c[1]); break;
    case 'png': {
      const imagem = document.createElement('canvas');
      imagem.width = c[2];
      imagem.height = c[3];
      const p = new Pintor(imagem.getContext('2d'));
      p.preenche('#ffffff', c[2], c[3]);
      exportando = { nome: c[1], imagem, pintor: p };
      break;
    }
    case 'pngend': salvaPng(exportando); exportando = null; break;
    case 'end': clearInterval(relogio); break;
  }
}

function escreve(nome, texto) {
  const e = el[nome];
  if (!e) return;
  if (e.tipo === 'text') e.dentro.value = texto;
  else if (e.tipo === 'check') e.rotulo.textContent = texto;
  else e.dentro.textContent = texto;
  if (nome === 'lblExplicacao') ajustaExplicacao();
}

function sufixo(valor) {
  el.spnVelocidade.sufixo.textContent = Number(valor) === 1 ? design.texts.umPasso : design.texts.passos;
}

// The type of every control at the layout's scale, times the control's own multiple.
function tipos() {
  for (const d of design.controls) {
    const px = d.points * escala * (escalas[d.name] || 1) * 96 / 72;
    el[d.name].fora.style.fontSize = px.toFixed(2) + 'px';
  }
  el.cmdCopiarLink.fora.style.fontSize = el.cmdExportar.fora.style.fontSize;
  ajustaExplicacao();
}

// A long explanation is drawn smaller until it fits its box, as the window's label does.
function ajustaExplicacao() {
  const e = el.lblExplicacao;
  if (!e || estreita) return;
  const base = parseFloat(e.fora.style.fontSize) || 13;
  e.dentro.style.fontSize = '';
  if (e.encolhe === false) return;
  let f = 1;
  while (f > 0.5 && e.fora.scrollHeight > e.fora.clientHeight + 1) {
    f -= 0.05;
    e.dentro.style.fontSize = (base * f).toFixed(2) + 'px';
  }
}

function mostra(nome, modo) {
  const e = el[nome];
  if (!e || OCULTOS_NA_PAGINA.has(nome)) return;
  e.fora.classList.toggle('oculto', modo === 'oculto');
  e.fora.classList.toggle('aomover', modo === 'aomover');
  if (nome === 'cmdExportar') mostra('cmdCopiarLink', modo);
}

function teclas(texto) {
  if (/^\{tab\}$/i.test(texto)) return proximoNaOrdem(document.activeElement, 1);
  const caixa = document.activeElement;
  if (caixa && caixa.tagName === 'INPUT' && caixa.type === 'text') {
    caixa.setRangeText(texto, caixa.selectionStart, caixa.selectionEnd, 'end');
    chama('qm_text', ['string', 'string'], [caixa.id, caixa.value]);
  }
}

function proximoNaOrdem(atual, passo) {
  const ordem = design.tabOrder.map((n) => el[n].dentro).filter((d) => !d.disabled && d.offsetParent);
  const i = ordem.indexOf(atual);
  const proximo = ordem[(i + passo + ordem.length) % ordem.length];
  if (proximo) proximo.focus();
}

// A message of the program's is an error's; the page's own notices are plain.
function mensagem(texto, aviso = false) {
  const m = document.getElementById('mensagem');
  m.textContent = texto;
  m.classList.toggle('aviso', aviso);
  m.hidden = false;
}

function escondeMensagem() {
  document.getElementById('mensagem').hidden = true;
}

let audio = null;
function bipe() {
  const caixa = el.txtOrdem.fora;
  caixa.classList.add('pisca');
  setTimeout(() => caixa.classList.remove('pisca'), 300);
  try {
    audio = audio || new AudioContext();
    const som = audio.createOscillator(), volume = audio.createGain();
    volume.gain.value = 0.08;
    som.frequency.value = 880;
    som.connect(volume).connect(audio.destination);
    som.start();
    som.stop(audio.currentTime + 0.08);
  } catch (e) { /* no sound here: the box's flash says it */ }
}

// "Conferir…": which square to check, asked in the page; the program goes on once answered.
function pergunta(ordem, haFicha) {
  const caixa = document.getElementById('pergunta');
  const botoes = document.getElementById('perguntaBotoes');
  document.getElementById('perguntaTexto').textContent = design.texts.pergunta.replace('{ordem}', ordem);
  botoes.replaceChildren();
  let respondida = false;
  const responde = (tipo, lacunas = 0, texto = '', arquivo = '') => {
    if (respondida) return;
    respondida = true;
    caixa.close();
    evento(chama('qm_answer', ['number', 'number', 'string', 'string'], [tipo, lacunas, texto, arquivo]));
  };
  const botao = (texto, acao) => {
    const b = document.createElement('button');
    b.textContent = texto;
    b.addEventListener('click', acao);
    botoes.append(b);
    return b;
  };
  const primeiro = botao(design.texts.vazio, () => responde(0));
  if (haFicha) botao(design.texts.ficha, () => responde(1, design.lacunas / 100));
  botao(design.texts.abrir, () => {
    const entrada = document.getElementById('arquivo');
    entrada.value = '';
    entrada.onchange = async () => {
      const f = entrada.files[0];
      if (!f) return;
      // No more than the program reads: a larger file is refused without being read whole.
      const texto = await f.slice(0, (1 << 20) + 1).text();
      responde(2, 0, texto, f.name);
    };
    entrada.click();
  });
  botao(design.texts.cancelar, () => responde(-1));
  caixa.onclose = () => responde(-1);
  caixa.showModal();
  primeiro.focus();
}

function telaCheia(inteira) {
  const raiz = document.documentElement;
  if (inteira && !document.fullscreenElement && raiz.requestFullscreen)
    raiz.requestFullscreen().catch(() => {});
  else if (!inteira && document.fullscreenElement)
    document.exitFullscreen().catch(() => {});
}

function salvaPng(png) {
  png.imagem.toBlob((blob) => {
    const a = document.createElement('a');
    a.href = URL.createObjectURL(blob);
    a.download = png.nome;
    document.body.append(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(a.href), 10000);
  }, 'image/png');
}

// The address names the state shown, so that it can be sent and opened again as it is.
function atualizaLink() {
  const s = JSON.parse(chama('qm_state', [], []))[0];
  if (!s[1]) return;
  let link = `#ordem=${s[1]}&passo=${s[2]}`;
  if (s[4]) link += '&explicar=1';
  if (s[5]) link += '&contraste=1';
  if (link !== ultimoLink) {
    ultimoLink = link;
    history.replaceState(null, '', link);
  }
}

function abreLink() {
  const p = new URLSearchParams(location.hash.slice(1));
  if (!p.has('ordem') || location.hash === ultimoLink) return;
  const inteiro = (nome, padrao) => {
    const v = p.get(nome);
    return v !== null && /^\d{1,6}$/.test(v) ? Number(v) : padrao;
  };
  const ordem = inteiro('ordem', 0);
  evento(chama('qm_open', ['number', 'number', 'number', 'number'],
               [ordem, inteiro('passo', -1), inteiro('explicar', 0) ? 1 : 0, inteiro('contraste', 0) ? 1 : 0]));
}

async function copiaLink() {
  atualizaLink();
  try {
    await navigator.clipboard.writeText(location.href);
    mensagem(design.texts.linkCopiado, true);
  } catch (e) {
    mensagem(design.texts.linkNaBarra, true);
  }
  setTimeout(escondeMensagem, 2500);
}
