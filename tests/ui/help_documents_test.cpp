#include <QFile>
#include <QtTest>

#include "i18n/main_window_texts.h"
#include "tests/ui/test_suites.h"

namespace {

using vantile::i18n::Language;

QString read_document(const char* name) {
    QFile file(QStringLiteral(VANTILE_SOURCE_DATA_DIR "/") + QString::fromLatin1(name));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

// A caption as the document writes it: without the access-key mark and the trailing colon.
QString caption_text(std::string_view text) {
    QString caption = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    caption.remove(QLatin1Char('&'));
    if (caption.endsWith(QLatin1Char(':'))) caption.chop(1);
    return caption;
}

}  // namespace

// German users receive the English help document: it names every German caption of the
// converter window that differs from the English one, so that they find each command.
class HelpDocumentsTest : public QObject {
    Q_OBJECT

  private slots:
    void the_english_document_gives_each_german_caption() {
        const QString english = read_document("vant_en.html");
        QVERIFY2(!english.isEmpty(), "vant_en.html is missing");
        QStringList missing;
        for (const vantile::i18n::TextRow& row : vantile::i18n::main_window_texts()) {
            const QString german = caption_text(row.in(Language::german));
            if (german == caption_text(row.in(Language::english))) continue;
            if (!english.contains(german.toHtmlEscaped())) missing.append(german);
        }
        QCOMPARE(missing, QStringList());
    }

    void both_documents_give_the_settings_folder_of_the_environment() {
        for (const char* name : {"vantile.html", "vant_en.html"}) {
            const QString document = read_document(name);
            QVERIFY2(document.contains(QLatin1String("$XDG_CONFIG_HOME/vantile")), name);
            QVERIFY2(document.contains(QLatin1String("~/.config/vantile")), name);
        }
    }
};

VANTILE_UI_SUITE(help_documents, HelpDocumentsTest);

#include "help_documents_test.moc"
