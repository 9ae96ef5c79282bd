#pragma once
// What a screen reader hears of the controls every window shares: a list by the entry it shows
// with its caption beside, a bar by its name with the number it sets as the value, a text as
// plain words, a control that takes the focus brought into view.
#include <QString>

class QAbstractSlider;
class QComboBox;
class QFileDialog;
class QLabel;
class QLineEdit;
class QWidget;

namespace lx {

// Installs the rules on the application, once (later calls do nothing).
void installScreenReaderRules();

// The label a list is the buddy of, which a screen reader says before the list's entry. A list
// that no label on its window captions gets one that is never shown, with the given caption
// ("Soil"): the window looks as designed and the reader still hears what the list is for.
QLabel* captionList(QComboBox* list, const QString& caption);

// Captions the lists of Qt's own file dialog by the labels beside them ("Look in", "Files of
// type"), which Qt leaves without a buddy.
void captionFileDialogLists(QFileDialog& dialog);

// Names a bar that sets the number a box beside it shows, the number rising as the thumb goes
// up (a pressure raised by the up arrow): a screen reader hears the bar by name, with the
// box's text as its value and a change of the box as a change of the value.
void nameBar(QAbstractSlider* bar, const QString& name, QLineEdit* shown);

// A caption as a name: without its access key's '&' and its closing colon
// ("&Soil Type:" is "Soil Type").
QString captionName(const QString& caption);

// The words of a text that may carry markup ("<i>τ</i><sub>oct</sub>" is "τoct"), as a
// screen reader should say them.
QString plainText(const QString& text);

// Scrolls every area around w (a scroll area, the child area of the main window) so that
// w shows whole where it can.
void bringIntoView(QWidget* w);

} // namespace lx
