/*
 * Queries over a recorded scene. Both walk the items in the order they were drawn: one keeps the
 * last number written in a cell, the other collects each distinct meaning once.
 */
#include "Scene.h"

#include <algorithm>

std::optional<int> Scene::NumberAt(Celula cell) const
{
    std::optional<int> numero;
    // The scan never stops early, so a later matching number replaces an earlier one.
    for (const SceneItem& item : items)
        if (item.kind == SceneItem::Kind::Number && item.meaning.what == Shows::Celula &&
            item.meaning.row == cell.row && item.meaning.column == cell.column)
            numero = item.meaning.value;
    return numero;
}

std::vector<Meaning> Scene::Showing(Shows what) const
{
    std::vector<Meaning> achados;
    for (const SceneItem& item : items)
        if (item.meaning.what == what && std::find(achados.begin(), achados.end(), item.meaning) == achados.end())
            achados.push_back(item.meaning);
    return achados;
}
