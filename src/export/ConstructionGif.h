#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "Etapas.h"
#include "GifWriter.h"
#include "QuadroImage.h"
#include "QuadroAvulso.h"
#include "SceneFrames.h"

class QIODevice;

// A construction as an animated GIF: the empty board, then one frame for each step or for the
// end of each phase, the last one the finished board. Made a few frames at a time, so that whoever drives it can show
// progress and stop between two calls.
class ConstructionGif {
public:
    // Frames per second of the animation, as the window's play speed.
    static constexpr int kMinSpeed = 1, kMaxSpeed = 50, kDefaultSpeed = 10;

    ConstructionGif(const Etapas& etapas, bool explicar, int lado, bool porFase, int quadrosPorSegundo,
                    const Paleta& cores = PaletaProjetada);

    bool Begin(QIODevice& saida);
    // Draws and writes up to this many more frames; false, with Error(), when writing failed.
    bool Next(int quadros);
    bool Finished() const { return feitos_ == Total(); }
    // Closes the file once every frame is written.
    bool Finish();
    int Written() const { return feitos_; }
    int Total() const { return int(paradas_.size()); }
    const QString& Error() const { return escritor_.Error(); }

private:
    // Brings the board to step k and writes what changed as a frame: the cells written since,
    // or for an explained board, which changes all round it, what its scene changed.
    bool WriteFrame(int k, int centesimos);

    Etapas etapas_;
    int centesimos_;
    // The board that is drawn cell by cell, made only for a board that is not explained.
    QuadroImage imagem_;
    QuadroAvulso quadro_;
    std::unique_ptr<SceneFrames> cenas_;
    QSize tamanho_;
    GifWriter escritor_;
    // The step each frame shows.
    std::vector<int> paradas_;
    int feitos_ = 0;
};
