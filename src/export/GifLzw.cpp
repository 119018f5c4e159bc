/*
 * Encodes 8-bit pixel indices as GIF LZW codes, packed least significant bit first into
 * length-prefixed sub-blocks of at most 255 bytes. Start resets the state and emits a clear code.
 * Put and Repeat feed pixels through Step, which extends the current string while the table knows
 * it; otherwise Step emits the string's code and adds the longer string. Finish emits the last
 * code and the end code. The string table is an open-addressing hash of keys and codes, and
 * repeticoes_ records the codes of runs of the repeated symbol so that Repeat can jump ahead. The
 * caller drains the finished bytes through Blocks, Complete and Drop.
 */
#include "GifLzw.h"

#include <algorithm>

namespace {

std::uint32_t Place(std::uint32_t chave, std::uint32_t lugares)
{
    // The product wraps at 32 bits; shifting right by 19 leaves its top 13 bits, which the mask
    // with 8191 keeps whole.
    return (chave * 2654435761u) >> 19 & (lugares - 1);
}

}  // namespace

GifLzw::GifLzw(unsigned char repetido) : repetido_(repetido), tabela_(kPlaces, kEmpty) {}

int GifLzw::Find(std::uint32_t chave) const
{
    // Linear probing always reaches an empty place, because at most the codes 258 to 4094 are
    // inserted before a clear: fewer than half of the 8192 places.
    for (std::uint32_t i = Place(chave, kPlaces);; i = (i + 1) & (kPlaces - 1)) {
        if (tabela_[i] == kEmpty)
            return 0;
        // A found code doubles as the found flag, since codes in the table start at 258 and are
        // never 0.
        if (tabela_[i] >> 12 == chave)
            return int(tabela_[i] & 0xfff);
    }
}

void GifLzw::Insert(std::uint32_t chave, int codigo)
{
    std::uint32_t i = Place(chave, kPlaces);
    while (tabela_[i] != kEmpty)
        i = (i + 1) & (kPlaces - 1);
    tabela_[i] = chave << 12 | std::uint32_t(codigo);
}

void GifLzw::ClearTable()
{
    std::fill(tabela_.begin(), tabela_.end(), kEmpty);
    repeticoes_.assign({0, repetido_});
    proximo_ = kFirst;
    bits_ = 9;
    limite_ = 1 << bits_;
}

void GifLzw::Start()
{
    blocos_.clear();
    inicioDoBloco_ = completos_ = 0;
    acumulado_ = 0;
    bitsAcumulados_ = 0;
    atual_ = -1;
    repeticoesAtuais_ = 0;
    ClearTable();
    Output(kClear);
}

void GifLzw::Step(unsigned char pixel)
{
    if (atual_ < 0) {
        atual_ = pixel;
        repeticoesAtuais_ = pixel == repetido_;
        return;
    }
    const std::uint32_t chave = std::uint32_t(atual_) * 256 + pixel;
    if (const int codigo = Find(chave)) {
        repeticoesAtuais_ = repeticoesAtuais_ > 0 && pixel == repetido_ ? repeticoesAtuais_ + 1 : 0;
        atual_ = codigo;
        return;
    }
    Output(atual_);
    // At code 4095 no string is added. The clear code goes out at the current width, and only then
    // does ClearTable drop back to 9-bit codes.
    if (proximo_ >= kLast) {
        Output(kClear);
        ClearTable();
    } else {
        Insert(chave, proximo_);
        // The list of runs grows one length at a time: once runs of 1 to k symbols are known, the
        // first run of k+1 adds its new code.
        if (pixel == repetido_ && repeticoesAtuais_ == int(repeticoes_.size()) - 1)
            repeticoes_.push_back(std::uint16_t(proximo_));
        ++proximo_;
    }
    atual_ = pixel;
    repeticoesAtuais_ = pixel == repetido_;
}

void GifLzw::Put(const unsigned char* pixels, std::size_t quantos)
{
    for (std::size_t i = 0; i < quantos; ++i)
        Step(pixels[i]);
}

void GifLzw::Repeat(std::size_t quantos)
{
    while (quantos > 0) {
        const int maior = int(repeticoes_.size()) - 1;
        // The jump applies only while the current string is a run shorter than the longest known
        // one. For example, with runs up to 5 known, a current run of 2 and 10 pixels left, it
        // jumps 3 to run 5, then steps through the other 7 pixels one at a time.
        if (repeticoesAtuais_ > 0 && repeticoesAtuais_ < maior) {
            // The string grows along strings already in the table, emitting nothing.
            const std::size_t passo = std::min(quantos, std::size_t(maior - repeticoesAtuais_));
            repeticoesAtuais_ += int(passo);
            atual_ = repeticoes_[std::size_t(repeticoesAtuais_)];
            quantos -= passo;
        } else {
            Step(repetido_);
            --quantos;
        }
    }
}

void GifLzw::Output(int codigo)
{
    acumulado_ |= std::uint32_t(codigo) << bitsAcumulados_;
    bitsAcumulados_ += bits_;
    for (; bitsAcumulados_ >= 8; bitsAcumulados_ -= 8, acumulado_ >>= 8)
        Byte(static_cast<unsigned char>(acumulado_ & 0xff));
    // Codes take one bit more once the next one to be given needs it.
    if (proximo_ >= limite_ && codigo <= kLast)
        limite_ = 1 << ++bits_;
}

void GifLzw::Byte(unsigned char b)
{
    // A new sub-block starts with a zero length byte when there is no block yet or the open one
    // holds 255 bytes, and at that moment every earlier byte counts as complete.
    if (blocos_.empty() || blocos_[inicioDoBloco_] == 255) {
        completos_ = blocos_.size();
        inicioDoBloco_ = blocos_.size();
        blocos_.push_back(0);
    }
    blocos_.push_back(b);
    ++blocos_[inicioDoBloco_];
}

void GifLzw::Finish()
{
    if (atual_ >= 0)
        Output(atual_);
    Output(kEnd);
    for (; bitsAcumulados_ > 0; bitsAcumulados_ -= 8, acumulado_ >>= 8)
        Byte(static_cast<unsigned char>(acumulado_ & 0xff));
    bitsAcumulados_ = 0;
    completos_ = blocos_.size();
}

void GifLzw::Drop(std::size_t bytes)
{
    blocos_.erase(blocos_.begin(), blocos_.begin() + std::ptrdiff_t(bytes));
    // The offsets move down with the dropped bytes and stop at zero.
    inicioDoBloco_ -= std::min(inicioDoBloco_, bytes);
    completos_ -= std::min(completos_, bytes);
}
