// The window's controls as HTML elements, made from the program's design, and their events
// raised in the program under its handlers' names.
'use strict';

function faz(tag, classe, pai) {
  const e = document.createElement(tag);
  if (classe) e.className = classe;
  if (pai) pai.append(e);
  return e;
}

function criaControle(d, pai) {
  let fora, dentro, rotulo, sufixoEl;
  switch (d.kind) {
    case 'check':
      fora = faz('label', 'controle marca', pai);
      dentro = faz('input', '', fora);
      dentro.type = 'checkbox';
      rotulo = faz('span', '', fora);
      rotulo.textContent = d.text;
      break;
    case 'text':
      fora = dentro = faz('input', 'controle caixa', pai);
      dentro.type = 'text';
      dentro.value = d.text;
      dentro.inputMode = 'numeric';
      dentro.autocomplete = 'off';
      break;
    case 'label':
      fora = dentro = faz('div', 'controle rotulo', pai);
      dentro.textContent = d.text;
      if (d.name === 'lblPasso') fora.classList.add('passo');
      if (d.name === 'lblExplicacao') {
        fora.classList.add('explicacao');
        dentro = faz('div', '', fora);
      }
      break;
    case 'spin':
      fora = faz('div', 'controle velocidade', pai);
      dentro = faz('input', '', fora);
      dentro.type = 'number';
      sufixoEl = faz('span', '', fora);
      break;
    case 'slider':
      fora = dentro = faz('input', 'controle deslizante', pai);
      dentro.type = 'range';
      break;
    case 'board':
      fora = dentro = faz('div', 'controle quadro', pai);
      // Named by its tip; what a move does is said in the live region the program announces to.
      dentro.tabIndex = 0;
      dentro.setAttribute('role', 'img');
      dentro.setAttribute('aria-label', d.tip);
      dentro.setAttribute('aria-describedby', 'anuncio');
      break;
    default:
      fora = dentro = faz('button', 'controle botao', pai);
      dentro.type = 'button';
      dentro.textContent = d.text;
  }
  dentro.id = d.name;
  fora.style.fontFamily = `"${FACES[d.face.toLowerCase()] || 'QM Sans'}"`;
  if (d.tip) fora.title = d.tip;
  if (d.label) dentro.setAttribute('aria-label', d.label);
  if (OCULTOS_NA_PAGINA.has(d.name)) fora.classList.add('oculto');
  el[d.name] = { fora, dentro, rotulo, sufixo: sufixoEl, tipo: d.kind };
}

// Whether a press must be let through: when leaving the order box failed and the box took the
// focus back, the press has been answered already by the message.
function foiRecusado(alvo) {
  return document.activeElement === el.txtOrdem.dentro && alvo !== el.txtOrdem.dentro;
}

function ligaEventos() {
  for (const d of design.controls) {
    const e = el[d.name];
    if (d.kind === 'button')
      e.dentro.addEventListener('click', () => {
        if (!foiRecusado(e.dentro)) evento(chama('qm_raise', ['string'], [d.name + '_Click']));
      });
    if (d.kind === 'check')
      e.dentro.addEventListener('change', () => {
        if (foiRecusado(e.dentro)) { e.dentro.checked = !e.dentro.checked; return; }
        corre(chama('qm_check', ['string', 'number'], [d.name, e.dentro.checked ? 1 : 0]));
        evento(chama('qm_raise', ['string'], [d.name + '_Click']));
      });
  }
  el.cmdCopiarLink.dentro.addEventListener('click', copiaLink);
  el.sldPasso.dentro.addEventListener('input', (ev) =>
    evento(chama('qm_value', ['string', 'number'], ['sldPasso', Number(ev.target.value)])));
  el.spnVelocidade.dentro.addEventListener('input', (ev) => {
    const v = Number(ev.target.value);
    if (ev.target.value !== '' && Number.isInteger(v) && v >= Number(ev.target.min) && v <= Number(ev.target.max)) {
      sufixo(v);
      evento(chama('qm_value', ['string', 'number'], ['spnVelocidade', v]));
    }
  });
  const caixa = el.txtOrdem.dentro;
  caixa.addEventListener('beforeinput', (ev) => {
    if (ev.inputType !== 'insertText' || !ev.data) return;
    // Each character passes the program's key handler, which may drop or change it.
    ev.preventDefault();
    for (const ch of ev.data) {
      const codigo = ch.codePointAt(0);
      const r = evento(chama('qm_keypress', ['number'], [codigo > 32767 ? 63 : codigo]));
      if (r) caixa.setRangeText(String.fromCodePoint(r), caixa.selectionStart, caixa.selectionEnd, 'end');
    }
    corre(chama('qm_text', ['string', 'string'], ['txtOrdem', caixa.value]));
  });
  caixa.addEventListener('input', () => corre(chama('qm_text', ['string', 'string'], ['txtOrdem', caixa.value])));
  caixa.addEventListener('keydown', (ev) => {
    if (ev.key === 'Enter') {
      ev.preventDefault();
      corre(chama('qm_text', ['string', 'string'], ['txtOrdem', caixa.value]));
      evento(chama('qm_keypress', ['number'], [13]));
    } else if (ev.key === 'F11' || ev.key === 'Escape') {
      ev.preventDefault();
      evento(chama('qm_keydown', ['number', 'number'], [TECLAS[ev.key], 0]));
    }
  });
  document.addEventListener('focusin', (ev) => mudouFoco(ev.target));
  document.addEventListener('keydown', teclaNaJanela);
  el.picQuadro.dentro.addEventListener('mousedown', (ev) => {
    if (ev.button !== 0 || foiRecusado(el.picQuadro.dentro)) return;
    const r = document.getElementById('tela').getBoundingClientRect();
    evento(chama('qm_mousedown', ['number', 'number'], [ev.clientX - r.left, ev.clientY - r.top]));
  });
  let revela = 0;
  document.addEventListener('mousemove', () => {
    document.body.classList.add('movendo');
    clearTimeout(revela);
    revela = setTimeout(() => document.body.classList.remove('movendo'), 3000);
  });
  document.addEventListener('fullscreenchange', () => {
    // The browser's own Escape leaves the whole screen: the presentation ends with it.
    if (!document.fullscreenElement) evento(chama('qm_keydown', ['number', 'number'], [TECLAS.Escape, 0]));
  });
}

// The order box is judged when the focus leaves it for another control, but not on its way to
// "Fechar"; a move into the box says so once.
function mudouFoco(agora) {
  if (agora === el.txtOrdem.dentro) {
    validacaoPendente = false;
    if (!caixaComFoco) {
      caixaComFoco = true;
      corre(chama('qm_raise', ['string'], ['txtOrdem_GotFocus']));
    }
    return;
  }
  if (!Object.values(el).some((e) => e.dentro === agora)) return;
  if (caixaComFoco) {
    caixaComFoco = false;
    validacaoPendente = true;
  }
  if (validacaoPendente && agora !== el.cmdFechar.dentro) {
    validacaoPendente = false;
    evento(chama('qm_raise', ['string'], ['txtOrdem_LostFocus']));
  }
}

function teclaNaJanela(ev) {
  const alvo = ev.target;
  if (document.getElementById('pergunta').open || alvo === el.txtOrdem.dentro) return;
  const modificado = ev.altKey || ev.metaKey;
  if (alvo === el.picQuadro.dentro && !modificado && !ev.ctrlKey) {
    let t = TECLAS_DO_QUADRO[ev.key];
    if (ev.key === 'Tab' && ev.shiftKey) t = 5;
    const digito = /^[0-9]$/.test(ev.key) ? Number(ev.key) : 0;
    if (t === undefined && /^[0-9]$/.test(ev.key)) t = 10;
    if (t !== undefined && evento(chama('qm_boardkey', ['number', 'number'], [t, digito]))) {
      ev.preventDefault();
      return;
    }
  }
  const passo = TECLAS[ev.key];
  if (passo === undefined || modificado) return;
  // Space keeps pressing the focused button or ticking the focused box, as everywhere.
  if (ev.key === ' ' && (alvo.tagName === 'BUTTON' || alvo.type === 'checkbox')) return;
  if (alvo.type === 'number' && (ev.key === '+' || ev.key === '-')) return;
  ev.preventDefault();
  evento(chama('qm_keydown', ['number', 'number'], [passo, ev.ctrlKey ? 1 : 0]));
}

// A template's "{nome}" parts filled in one pass, as the program fills its own; a part not
// given stays as written.
function preenche(modelo, partes) {
  return modelo.replace(/\{(\w+)\}/g, (todo, nome) => (nome in partes ? String(partes[nome]) : todo));
}

// The board as a grid a screen reader walks through cell by cell, with the cursor's cell as
// the one in focus. The cells are only read: the canvas shows them.
function quadroParaLeitor(ordem, linhaCursor, colunaCursor, numeros) {
  const q = el.picQuadro.dentro;
  if (!q.grade || q.grade.ordem !== ordem) {
    q.replaceChildren();
    q.grade = { ordem, celulas: [], numeros: [] };
    for (let i = 1; i <= ordem; ++i) {
      const linha = faz('div', 'so-leitor', q);
      linha.setAttribute('role', 'row');
      for (let j = 1; j <= ordem; ++j) {
        const celula = faz('div', '', linha);
        celula.setAttribute('role', 'gridcell');
        celula.id = `celula-${i}-${j}`;
        q.grade.celulas.push(celula);
      }
    }
    q.setAttribute('role', ordem ? 'grid' : 'img');
  }
  // A step changes a cell or two: only those are written again.
  numeros.forEach((n, k) => {
    if (q.grade.numeros.length === numeros.length && q.grade.numeros[k] === n) return;
    const partes = { linha: Math.floor(k / ordem) + 1, coluna: (k % ordem) + 1, numero: n };
    q.grade.celulas[k].textContent =
      preenche(n === null ? design.texts.celulaVazia : design.texts.celulaComNumero, partes);
  });
  q.grade.numeros = numeros;
  if (linhaCursor) q.setAttribute('aria-activedescendant', `celula-${linhaCursor}-${colunaCursor}`);
  else q.removeAttribute('aria-activedescendant');
}
