#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The LZW codes of a GIF image of 8-bit pixels, in the data sub-blocks that follow its code size,
// as giflib writes them. Runs of one symbol, the unchanged pixels of a frame, cost a step for
// each code they come to rather than one for each pixel: a frame of a large board that changes a
// number, a mark and a few sums spans most of the picture and is mostly such runs.
class GifLzw {
public:
    explicit GifLzw(unsigned char repetido);

    // A new image: the table cleared and the clear code first.
    void Start();
    void Put(const unsigned char* pixels, std::size_t quantos);
    // This many pixels of the symbol given at construction.
    void Repeat(std::size_t quantos);
    // The last codes; every block is then complete.
    void Finish();

    // The bytes of the sub-blocks complete so far, each its length then its bytes.
    std::size_t Complete() const { return completos_; }
    std::vector<unsigned char>& Blocks() { return blocos_; }
    // Forgets the first bytes, handed on.
    void Drop(std::size_t bytes);

private:
    static constexpr int kClear = 256, kEnd = 257, kFirst = 258, kLast = 4095;
    // Twice as many places as codes, each a string's key above its code; none is all ones.
    static constexpr std::uint32_t kPlaces = 8192, kEmpty = 0xffffffffu;

    void Step(unsigned char pixel);
    void Output(int codigo);
    void Byte(unsigned char b);
    void ClearTable();
    // The code of the string of this key, the prefix's code times 256 plus the last pixel; 0 for none.
    int Find(std::uint32_t chave) const;
    void Insert(std::uint32_t chave, int codigo);

    unsigned char repetido_;
    std::vector<std::uint32_t> tabela_;
    // The codes of the strings of 1, 2, ... repeated symbols, all of them in the table.
    std::vector<std::uint16_t> repeticoes_;
    int atual_ = -1, repeticoesAtuais_ = 0;
    int proximo_ = kFirst, bits_ = 9, limite_ = 512;
    std::uint32_t acumulado_ = 0;
    int bitsAcumulados_ = 0;
    std::vector<unsigned char> blocos_;
    std::size_t inicioDoBloco_ = 0, completos_ = 0;
};
