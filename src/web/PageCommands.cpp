/*
 * Builds the page's command list as JSON text, one command at a time. Add opens the outer array
 * with its first command and puts a comma before each later one. It leaves that outer array
 * unclosed, and Take closes it and starts a fresh list. AddRaw builds on Add and then reopens the
 * command just written, so caller-built JSON can join it. Splice joins two lists that have already
 * been taken by trimming their brackets.
 */
#include "PageCommands.h"

#include <cmath>
#include <cstdio>

void AppendJsonString(std::string& saida, std::string_view texto)
{
    saida += '"';
    for (const char c : texto) {
        switch (c) {
        case '"': saida += "\\\""; break;
        case '\\': saida += "\\\\"; break;
        case '\n': saida += "\\n"; break;
        case '\r': saida += "\\r"; break;
        case '\t': saida += "\\t"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\u%04x", c);
                saida += escape;
            } else {
                saida += c;
            }
        }
    }
    saida += '"';
}

namespace {

void AppendNumber(std::string& saida, double valor)
{
    // NaN and infinities have no JSON form, so they are written as 0.
    if (!std::isfinite(valor)) {
        saida += "0";
        return;
    }
    char numero[32];
    // Pixels to a hundredth are finer than any canvas places a stroke.
    std::snprintf(numero, sizeof numero, "%.3f", valor);
    std::string_view texto(numero);
    // Trailing zeros are trimmed, so 1.500 becomes 1.5. The loop stops at the dot, because %.3f
    // always writes a digit before it.
    while (texto.back() == '0')
        texto.remove_suffix(1);
    // 2.000 trims to "2." and then to 2.
    if (texto.back() == '.')
        texto.remove_suffix(1);
    // A value such as -0.0001 prints as -0.000 and trims to -0, which is written as 0.
    saida += texto == "-0" ? std::string_view("0") : texto;
}

}  // namespace

void PageCommands::Add(std::string_view nome, std::initializer_list<Valor> argumentos)
{
    // Only the opening bracket is written. The outer closing bracket is left for Take, so
    // appending needs no trimming.
    json_ += json_.empty() ? "[" : ",";
    AppendJsonString(json_ += '[', nome);
    for (const Valor& v : argumentos) {
        json_ += ',';
        if (const int* i = std::get_if<int>(&v))
            json_ += std::to_string(*i);
        else if (const double* d = std::get_if<double>(&v))
            AppendNumber(json_, *d);
        else if (const bool* b = std::get_if<bool>(&v))
            json_ += *b ? "true" : "false";
        else if (const std::string_view* s = std::get_if<std::string_view>(&v))
            AppendJsonString(json_, *s);
        else
            json_ += "null";
    }
    json_ += ']';
}

void PageCommands::AddRaw(std::string_view nome, std::initializer_list<Valor> argumentos, std::string_view json)
{
    Add(nome, argumentos);
    // Removes the closing bracket that Add wrote, so the raw JSON joins the command as one more
    // argument: ["board",5,0,0 then ,[1,null] then ].
    json_.pop_back();
    json_ += ',';
    json_ += json;
    json_ += ']';
}

std::string PageCommands::Take()
{
    // An empty list still gives a valid [].
    std::string feito = json_.empty() ? "[]" : json_ + "]";
    json_.clear();
    return feito;
}

std::string Splice(const std::string& primeiros, const std::string& seguintes)
{
    // A taken list of two characters is [], so the other list stands alone. Otherwise the first
    // list's ] and the second's [ are dropped: [[a]] and [[b]] give [[a],[b]].
    if (primeiros.size() <= 2)
        return seguintes;
    if (seguintes.size() <= 2)
        return primeiros;
    return primeiros.substr(0, primeiros.size() - 1) + "," + seguintes.substr(1);
}
