/*
 * Renders a recorded construction as an animated GIF. The constructor lists the steps to stop at.
 * Begin rewinds the steps and opens the writer at the image size. Next writes frames in stop
 * order, and Finish closes the file. A plain board is redrawn step by step, and only its changed
 * rectangle is written. An explained board goes through whole scenes.
 */
#include "ConstructionGif.h"

#include <algorithm>

#include "QuadroFiles.h"

namespace {

// The finished board stays a while before the animation starts again.
constexpr int kFinalHold = 300;

}  // namespace

// The frame delay is in hundredths of a second, with the speed clamped to 1..50. At 10 frames per
// second it is 100 / 10 = 10. At 50 it is 100 / 50 = 2.
ConstructionGif::ConstructionGif(const Etapas& etapas, bool explicar, int lado, bool porFase, int quadrosPorSegundo,
                                 const Paleta& cores)
    : etapas_(etapas),
      centesimos_(std::max(2, 100 / std::clamp(quadrosPorSegundo, kMinSpeed, kMaxSpeed))),
      imagem_(etapas.Gravada().ordem, explicar, lado),
      quadro_(imagem_.Drawing(), etapas.Gravada().ordem, explicar, cores),
      escritor_(cores)
{
    if (explicar) {
        const QuadroImage::Framing f = QuadroImage::FrameQuadro(etapas.Gravada().ordem, explicar, lado);
        cenas_ = std::make_unique<SceneFrames>(etapas.Gravada().ordem, explicar, f.placement, f.image, cores);
        tamanho_ = f.image;
    }
    const Construcao& c = etapas_.Gravada();
    // It opens on the empty board, the frame and grid the numbers go into.
    paradas_.push_back(0);
    if (porFase) {
        for (std::size_t f = 1; f < c.iniciosDasFases.size(); ++f)
            paradas_.push_back(c.iniciosDasFases[f]);
    } else {
        for (int k = 1; k < c.Total(); ++k)
            paradas_.push_back(k);
    }
    // The last stop is always the total, so the final frame shows the finished board. For 9 steps
    // frame by frame, the stops are 0..9, which makes ten frames.
    paradas_.push_back(c.Total());
}

bool ConstructionGif::Begin(QIODevice& saida)
{
    etapas_.Inicio();
    if (!cenas_) {
        quadro_.Desenha(etapas_);
        imagem_.TakeChanged();
        tamanho_ = imagem_.Image().size();
    }
    return escritor_.Begin(saida, tamanho_);
}

bool ConstructionGif::WriteFrame(int k, int centesimos)
{
    const int de = etapas_.Passo();
    etapas_.VaiPara(k);
    if (cenas_)
        return cenas_->Write(etapas_, escritor_, centesimos);
    quadro_.Avanca(etapas_, de);
    const QImage& imagem = imagem_.Image();
    // The first frame is the whole picture, the margin round the board included.
    const QRect area = feitos_ == 0 ? imagem.rect() : imagem_.TakeChanged();
    // Called on every frame, so that the next frame's rectangle covers only what changes after
    // this one. This holds even when the first frame used the whole image.
    imagem_.TakeChanged();
    return escritor_.Frame(imagem, area, centesimos);
}

bool ConstructionGif::Next(int quadros)
{
    for (; quadros > 0 && !Finished(); --quadros) {
        // The last frame gets kFinalHold, 300 hundredths, which is three seconds, instead of the
        // normal delay.
        const bool ultimo = feitos_ + 1 == Total();
        if (!WriteFrame(paradas_[std::size_t(feitos_)], ultimo ? kFinalHold : centesimos_))
            return false;
        ++feitos_;
    }
    return true;
}

bool ConstructionGif::Finish()
{
    return escritor_.Finish();
}
