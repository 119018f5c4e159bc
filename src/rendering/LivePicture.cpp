/*
 * Paints each item as it arrives and gathers the union of changed areas until taken.
 */
#include "LivePicture.h"

#include "Canvas.h"

void LivePicture::Add(SceneItem&& item)
{
    if (placement_)
        painter_.Place(placement_());
    const QRect area = painter_.Paint(item);
    changed_ |= area;
    if (painted_)
        painted_(area);
}

QRect LivePicture::TakeChanged()
{
    // Clipped to the image, since an item's area may reach past its edge.
    const QRect changed = changed_ & QRect(QPoint(0, 0), canvas_.ClientSize());
    changed_ = QRect();
    return changed;
}
