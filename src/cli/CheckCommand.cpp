/*
 * Reads the whole file named after --check, turns its text into a board with LeQuadro, checks it
 * with Confere and prints Relatorio on standard output, one line each. Any failure before the
 * check gives exit status 2, with a complaint on standard error. A board that was read gives 0
 * when it is magic and 1 when it is not.
 */
#include "CheckCommand.h"

#include <QFile>
#include <cstdio>
#include <variant>

#include "Conferencia.h"
#include "LeituraDoTexto.h"
#include "QtConversions.h"

namespace {

constexpr int kMagic = 0, kNotMagic = 1, kTrouble = 2;

// The text goes out in the locale's 8-bit encoding, so accented sentences show as the terminal
// expects.
void Say(std::FILE* saida, const QString& texto) { std::fputs(texto.toLocal8Bit().constData(), saida); }

int Trouble(const QString& mensagem)
{
    Say(stderr, ToQString(Texto::Queixa, {{"mensagem", mensagem}}));
    return kTrouble;
}

}  // namespace

int CheckCommand(const QString& arquivo)
{
    QFile entrada(arquivo);
    if (!entrada.open(QIODevice::ReadOnly))
        return Trouble(ToQString(Texto::NaoFoiPossivelLer, {{"arquivo", arquivo}, {"motivo", entrada.errorString()}}));
    const QByteArray texto = entrada.readAll();
    // A file can open and still fail while being read, so the error is checked again after
    // readAll.
    if (entrada.error() != QFileDevice::NoError)
        return Trouble(ToQString(Texto::NaoFoiPossivelLer, {{"arquivo", arquivo}, {"motivo", entrada.errorString()}}));
    const auto lido = LeQuadro(std::string_view(texto.constData(), std::size_t(texto.size())));
    if (const auto* erro = std::get_if<ErroDeLeitura>(&lido))
        return Trouble(
            ToQString(Texto::NaoEQuadrado, {{"arquivo", arquivo}, {"mensagem", ToQString(erro->mensagem)}}));
    const Conferencia conferencia = Confere(std::get<QuadroAConferir>(lido));
    for (const std::string& linha : Relatorio(conferencia))
        Say(stdout, ToQString(linha) + '\n');
    return conferencia.magico ? kMagic : kNotMagic;
}
