// Paints the program's drawing commands onto a canvas by the window's rules: lines and boxes
// in whole pixels, crisp, with square ends; a text's top-left corner on a whole pixel and its
// baseline a whole line's ascent below; a number centred in its cell by the ink of its digits.
'use strict';

// The faces the program names, served with the page: metric twins of the ones it was laid
// out for, so that every text keeps its width.
const FACES = {
  'arial': 'QM Sans',
  'ms sans serif': 'QM Sans',
  'times new roman': 'QM Serif',
  'comic sans ms': 'QM Comic',
};

// Type in whole pixels, as the window's font engine sets its sizes.
function cssFont(face, px) {
  return `bold ${Math.max(1, Math.round(px))}px "${FACES[face.toLowerCase()] || 'QM Sans'}"`;
}

class Pintor {
  constructor(ctx) {
    this.ctx = ctx;
    this.linhaY = 0;
    this.medidas = new Map();
    this.tintas = new Map();
    this.fonteAtual = '';
  }

  // The font's ascent and line height as whole pixels, as the window's font engine gives them,
  // and how far its digits reach above the baseline.
  medida(fonte) {
    let m = this.medidas.get(fonte);
    if (!m) {
      this.usaFonte(fonte);
      const linha = this.ctx.measureText('Hg');
      const ascent = Math.ceil(linha.fontBoundingBoxAscent);
      const descent = Math.ceil(linha.fontBoundingBoxDescent);
      m = { ascent, altura: ascent + descent, digitos: this.ctx.measureText('0123456789').actualBoundingBoxAscent };
      this.medidas.set(fonte, m);
    }
    return m;
  }

  usaFonte(fonte) {
    if (this.fonteAtual !== fonte) {
      this.ctx.font = fonte;
      this.fonteAtual = fonte;
    }
  }

  preenche(cor, largura, altura) {
    this.ctx.fillStyle = cor;
    this.ctx.fillRect(0, 0, largura, altura);
  }

  linha(x1, y1, x2, y2, cor, largura) {
    const ctx = this.ctx;
    const w = Math.max(1, largura);
    const antes = w === 1 ? 0 : w >> 1, depois = w === 1 ? 0 : (w >> 1) - 1;
    ctx.fillStyle = cor;
    if ((x1 !== x2 || y1 !== y2) && (x1 === x2 || y1 === y2) && (w === 1 || w % 2 === 0)) {
      const l = Math.min(x1, x2) - antes, t = Math.min(y1, y2) - antes;
      ctx.fillRect(l, t, Math.max(x1, x2) + depois - l + 1, Math.max(y1, y2) + depois - t + 1);
      return;
    }
    if (w === 1) {
      // The thinnest pen puts one whole pixel on each step, with no shading, as the window's.
      const n = Math.max(Math.abs(x2 - x1), Math.abs(y2 - y1));
      for (let i = 0; i <= n; ++i)
        ctx.fillRect(Math.round(x1 + (x2 - x1) * i / n), Math.round(y1 + (y2 - y1) * i / n), 1, 1);
      return;
    }
    // A pen of odd width is centred on the pixels' middles, one of even width between them.
    const meio = w % 2 ? 0.5 : 0;
    ctx.strokeStyle = cor;
    ctx.lineWidth = w;
    ctx.lineCap = 'square';
    ctx.lineJoin = 'miter';
    ctx.beginPath();
    ctx.moveTo(x1 + meio, y1 + meio);
    ctx.lineTo(x2 + meio, y2 + meio);
    ctx.stroke();
  }

  // The outline goes through both corners' pixels; the inside takes the fill, when there is one.
  caixa(x1, y1, x2, y2, cor, dentro, largura) {
    const ctx = this.ctx;
    const w = Math.max(1, largura);
    const antes = w === 1 ? 0 : w >> 1, depois = w === 1 ? 0 : (w >> 1) - 1;
    const l = x1 - antes, t = y1 - antes, r = x2 + depois, b = y2 + depois;
    const W = r - l + 1, H = b - t + 1;
    if (x2 - x1 + 1 >= 2 && y2 - y1 + 1 >= 2 && (w === 1 || w % 2 === 0)) {
      ctx.fillStyle = cor;
      if (dentro) {
        ctx.fillRect(l, t, W, H);
        if (W > 2 * w && H > 2 * w) {
          ctx.fillStyle = dentro;
          ctx.fillRect(l + w, t + w, W - 2 * w, H - 2 * w);
        }
      } else {
        ctx.fillRect(l, t, W, w);
        ctx.fillRect(l, b - w + 1, W, w);
        ctx.fillRect(l, t + w, w, H - 2 * w);
        ctx.fillRect(r - w + 1, t + w, w, H - 2 * w);
      }
      return;
    }
    const meio = w % 2 ? 0.5 : 0;
    if (dentro) {
      ctx.fillStyle = dentro;
      ctx.fillRect(x1, y1, x2 - x1 + 1, y2 - y1 + 1);
    }
    ctx.strokeStyle = cor;
    ctx.lineWidth = w;
    ctx.lineJoin = 'miter';
    ctx.strokeRect(x1 + meio, y1 + meio, x2 - x1, y2 - y1);
  }

  // A text's first line starts at y; every later line goes one line of its font further down.
  texto(x, y, linha, texto, face, px, cor) {
    const fonte = cssFont(face, px);
    const m = this.medida(fonte);
    if (linha === 0) this.linhaY = y;
    this.usaFonte(fonte);
    this.ctx.fillStyle = cor;
    this.ctx.fillText(texto, Math.round(x), Math.round(this.linhaY) + m.ascent);
    this.linhaY += m.altura;
  }

  // A non-negative number keeps a blank for its sign, as the window prints it.
  numero(x1, y1, x2, y2, texto, face, px, cor) {
    const fonte = cssFont(face, px);
    const m = this.medida(fonte);
    const comSinal = texto.startsWith('-') ? texto : ' ' + texto;
    this.usaFonte(fonte);
    // A board prints hundreds of numbers on every move back: each is measured once per font.
    const chave = fonte + '|' + comSinal;
    let meioDaTinta = this.tintas.get(chave);
    if (meioDaTinta === undefined) {
      const tinta = this.ctx.measureText(comSinal);
      meioDaTinta = (tinta.actualBoundingBoxRight - tinta.actualBoundingBoxLeft) / 2;
      if (this.tintas.size > 8192) this.tintas.clear();
      this.tintas.set(chave, meioDaTinta);
    }
    const cx = (x1 + x2) / 2, cy = (y1 + y2) / 2;
    this.ctx.fillStyle = cor;
    this.ctx.fillText(comSinal, Math.round(cx - meioDaTinta), Math.round(cy + m.digitos / 2));
  }

  // One drawing command; false for a command that is not a drawing's.
  pinta(c) {
    switch (c[0]) {
      case 'L': this.linha(c[1], c[2], c[3], c[4], c[5], c[6]); return true;
      case 'B': this.caixa(c[1], c[2], c[3], c[4], c[5], c[6], c[7]); return true;
      case 'T': this.texto(c[1], c[2], c[3], c[4], c[5], c[6], c[7]); return true;
      case 'N': this.numero(c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8]); return true;
      default: return false;
    }
  }
}
