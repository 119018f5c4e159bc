#pragma once

#include <QImage>
#include <QString>
#include <optional>

#include "Etapas.h"
#include "Ficha.h"
#include "Paleta.h"

class QIODevice;

// The board of a construction at the model's step, made into each kind of file the program
// writes. Each writes into a device and reports whether the device took it all.
namespace QuadroFiles {

// Sides of an image, in pixels, that the program makes.
constexpr int kMinSide = 64, kMaxSide = 4000, kDefaultSide = 800;
// Shares of a worksheet's cells left blank, in percent, that the program offers.
constexpr int kMinBlanks = LacunasMinimas, kMaxBlanks = LacunasMaximas, kDefaultBlanks = LacunasPropostas;

QImage Png(const Etapas& etapas, bool explicar, int lado, const Paleta& cores = PaletaProjetada);
// Every number of the board as text, on lado x lado pixels of the viewer's.
bool WriteSvg(QIODevice& saida, const Etapas& etapas, bool explicar, int lado,
              const Paleta& cores = PaletaProjetada);
// One page for printing: a title and the board; as a worksheet, the finished square with the
// share of its cells given left blank, the same ones each time, and room for a name.
bool WritePdf(QIODevice& saida, const Etapas& etapas, bool explicar, std::optional<double> lacunas,
              const Paleta& cores = PaletaProjetada);
// The square as rows of numbers, an empty cell as a dot.
QByteArray Text(const Etapas& etapas);

}  // namespace QuadroFiles
