#pragma once

#include <QColor>
#include <optional>
#include <utility>

#include "ControlDesign.h"

class QWidget;

// A control of the table, made as designed: its kind, text and behaviour, its name and tip
// for a screen reader, not yet placed.
QWidget* CreateControl(const DesignedControl& d, QWidget* janela);
// A label's name for a screen reader: its text, or while it has none the name it is given.
void NameLabelForReaders(Controle controle, QWidget* rotulo, const QString& texto);
// A button keeps its frame and shows the colour flat; other controls fill with it.
void SetBackground(QWidget* alvo, const QColor& cor);
