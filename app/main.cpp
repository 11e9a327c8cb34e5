#include <QApplication>
#include <QMessageBox>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <memory>
#include <string_view>
#include <system_error>

#include "app/program.h"

namespace {

constexpr const char* kTitle = "vantile";

// The number reported for a failed start-up: the system error code when there is one.
int error_number(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::system_error& system_error) {
        return system_error.code().value();
    } catch (...) {
        return 1;
    }
}

bool asks_for_version(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--version") return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (asks_for_version(argc, argv)) {
        std::cout << "vantile " VANTILE_VERSION "\n";
        return EXIT_SUCCESS;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(kTitle));

    std::unique_ptr<vantile::app::Program> program;
    try {
        program = std::make_unique<vantile::app::Program>();
    } catch (...) {
        // Any failure of the start-up ends the program after one message, whatever the language.
        const QString text = QStringLiteral("Errore non previsto") + QStringLiteral("Nr.: ") +
                             QString::number(error_number(std::current_exception()));
        QMessageBox::critical(nullptr, QString::fromLatin1(kTitle), text, QMessageBox::Ok);
        return EXIT_FAILURE;
    }
    return QApplication::exec();
}
