#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

// What the page is to do after an event, written down for its script to carry out in order: a
// JSON array of commands, each itself an array of a name and its arguments. The program runs
// to the end of an event before the page draws or changes a control, as a window's event loop
// would have it.
class PageCommands {
public:
    using Valor = std::variant<int, double, bool, std::string_view, std::nullptr_t>;

    void Add(std::string_view nome, std::initializer_list<Valor> argumentos);
    // The same, with a last argument already written as JSON (an array the caller built).
    void AddRaw(std::string_view nome, std::initializer_list<Valor> argumentos, std::string_view json);
    // The commands since last taken, as JSON, and a fresh list begun.
    std::string Take();
    bool Empty() const { return json_.empty(); }

private:
    std::string json_;
};

// Two lists of commands as taken, one after the other in one list.
std::string Splice(const std::string& primeiros, const std::string& seguintes);

// A string as a JSON string literal, quotes included.
void AppendJsonString(std::string& saida, std::string_view texto);
