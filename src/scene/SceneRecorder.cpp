/*
 * Turns each drawing call into a SceneItem stamped with the current colour, meaning, and either
 * the stroke width or the type, then hands it to Add. Text items also carry a line count that
 * SetTextY sets back to 0.
 */
#include "SceneRecorder.h"

#include "TextoComSinal.h"

SceneItem SceneRecorder::Item(SceneItem::Kind kind, Box at, std::optional<Cor> cor) const
{
    SceneItem item;
    item.kind = kind;
    item.at = at;
    // An explicit colour applies to this item only; fore_ is left as it was.
    item.colour = cor.value_or(fore_);
    item.meaning = meaning_;
    // Only what changes how the item looks: a stroke's width, a text's type.
    if (kind == SceneItem::Kind::Line || kind == SceneItem::Kind::Box) {
        item.lineWidth = lineWidth_;
    } else {
        item.font = font_;
        item.points = points_;
    }
    return item;
}

void SceneRecorder::DrawLine(float x1, float y1, float x2, float y2, std::optional<Cor> cor)
{
    Add(Item(SceneItem::Kind::Line, {x1, y1, x2, y2}, cor));
}

void SceneRecorder::DrawBox(float x1, float y1, float x2, float y2, std::optional<Cor> cor)
{
    SceneItem item = Item(SceneItem::Kind::Box, {x1, y1, x2, y2}, cor);
    // A fill is recorded only while the fill style is 0; with any other style the box has no fill.
    if (filled_)
        item.fill = fill_;
    Add(std::move(item));
}

void SceneRecorder::PrintLine(const std::string& texto)
{
    SceneItem item = Item(SceneItem::Kind::Text, {textX_, textY_, textX_, textY_}, {});
    item.text = texto;
    // The line count is 0 for the first PrintLine after SetTextY, then 1, 2 and so on.
    item.line = line_++;
    Add(std::move(item));
    // The cursor goes back to the left edge, one line down.
    textX_ = 0;
}

void SceneRecorder::PrintLine(std::int16_t numero)
{
    PrintLine(TextoComSinal(numero));
}

void SceneRecorder::PrintCentred(std::int16_t numero, float x1, float y1, float x2, float y2)
{
    SceneItem item = Item(SceneItem::Kind::Number, {x1, y1, x2, y2}, {});
    // Written without the sign blank that PrintLine(int16_t) adds, so 7 is recorded as "7" and not
    // " 7".
    item.text = std::to_string(numero);
    Add(std::move(item));
}
