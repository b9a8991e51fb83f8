#pragma once

class QLabel;
class QWidget;

// Names a control by the label beside it: a screen reader says the label's text for the control,
// and the label's mnemonic, when it has one, moves the keyboard to it.
void NameByLabel(QLabel* label, QWidget* control);
