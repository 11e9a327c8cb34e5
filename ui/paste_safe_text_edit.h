#pragma once

#include "ui/long_line_text_edit.h"

class QMimeData;

namespace vantile::ui {

// A plain text area whose paste ignores a source that carries no text. With no program owning
// the clipboard (or the primary selection), Qt hands Shift+Insert, Ctrl+V, a middle click or a
// drop an empty source, and the Qt 6.4 text control reads the first of its formats without
// looking whether there is one, which crashes the program. Every multi-line text box of the
// program is one of these. A paste of more than a megabyte goes in by pieces with the windows
// answering in between (text_in_pieces.h), where Qt's own paste froze them for seconds; a paste
// that holds a very long line goes in split softly (long_line_text_edit.h).
class PasteSafeTextEdit : public LongLineTextEdit {
  public:
    explicit PasteSafeTextEdit(QWidget* parent = nullptr);

  protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
};

}  // namespace vantile::ui
