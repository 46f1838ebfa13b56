// The program's shared state: what the main window's commands and the two dialogs read and
// write between events, and the references to the program's forms.
#pragma once

#include <QString>
#include <array>
#include <optional>

namespace ykew {

class TAboutDialog;
class TDBControl;
class TMainWindow;
class TQueryDialog;

struct MainWinState {
    // Texts kept here hold at most this many characters; longer ones are cut.
    static constexpr int MaxText = 255;

    // The caption that names a field once entered: cut to MaxText, then its last two characters
    // (a label's " :") dropped; a caption shorter than two characters stays whole.
    static QString CurrentFieldCaptionFrom(const QString& caption) {
        QString text = caption.left(MaxText);
        if (text.size() >= 2)
            text.chop(2);
        return text;
    }

    QString ProductTitle;
    std::array<QString, 12> LabelCaptions;
    bool SoundFlag = false;

    int TotalCount = 0;
    int SetCount = 0;
    QString MainTableName;

    // The field last entered.
    QString CurrentFieldCaption;
    QString CurrentFieldName;
    TDBControl* LastControl = nullptr;
    int NotSearchable = 0;

    // What the query dialog answered, and the last search statement.
    std::optional<QString> SearchPattern;
    int QueryCancelled = 0;
    QString SearchSql;

    // The program's forms, each set as start-up makes it, before its creation handler runs.
    TMainWindow* MainWindow = nullptr;
    TAboutDialog* AboutDialog = nullptr;
    TQueryDialog* QueryDialog = nullptr;
};

} // namespace ykew
