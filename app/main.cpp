#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "app/display_platform.h"
#include "app/program.h"
#include "ui/lazy_icon_style.h"

namespace {

constexpr const char* kTitle = "vantile";

constexpr std::string_view kUsage =
    "Usage: vantile [--help | --version]\n"
    "Opens the Vantile unit converter window.\n"
    "\n"
    "  -h, --help     print this help and exit\n"
    "      --version  print the version and exit\n"
    "\n"
    "Qt's own options, such as -platform NAME or -display DISPLAY, are taken too.\n"
    "The window needs a display: run vantile in a desktop session, or with xvfb-run.\n"
    "Exit status: 0 when the window was closed, 1 when the program could not start,\n"
    "2 for an argument that is neither one of these options nor one of Qt's.\n";

constexpr int kBadUsage = 2;

constexpr std::string_view kVersion = "vantile " VANTILE_VERSION "\n";

// The options that print and end the program before any window exists, so that they work
// without a display.
struct PrintingOption {
    std::string_view name;
    std::string_view text;
};
constexpr PrintingOption kPrintingOptions[] = {
    {"--help", kUsage}, {"-h", kUsage}, {"--version", kVersion}};

// Where Qt's platform is named on the command line, the display is the user's concern.
constexpr std::string_view kPlatformArguments[] = {"-platform", "--platform", "-display",
                                                   "--display"};
// The environment that names a platform or a display.
constexpr const char* kDisplayVariables[] = {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY"};

constexpr std::string_view kHowToRun =
    ": run it in a desktop session, or with xvfb-run (xvfb-run vantile)";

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

const PrintingOption* printing_option(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        for (const PrintingOption& option : kPrintingOptions) {
            if (argv[i] == option.name) return &option;
        }
    }
    return nullptr;
}

// The display settings that are given, as "NAME=value" joined by spaces; empty when none is.
std::string given_display(int argc, char** argv) {
    std::string given;
    const auto add = [&given](std::string_view setting) {
        if (!given.empty()) given += ' ';
        given += setting;
    };
    for (const char* variable : kDisplayVariables) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') add(std::string(variable) + '=' + value);
    }
    for (int i = 1; i + 1 < argc; ++i) {
        for (std::string_view argument : kPlatformArguments) {
            if (argv[i] == argument) add(std::string(argument) + ' ' + argv[i + 1]);
        }
    }
    return given;
}

// While the application object opens the display, Qt's messages are held back: when the display
// cannot be opened, Qt ends the program with a fatal message and an abort; this says instead in
// one line what is missing and ends it with status 1. When the display opens, the held messages
// are printed as Qt would have.
std::string opened_display;
std::vector<QString> held_messages;

void hold_messages_while_opening(QtMsgType type, const QMessageLogContext& context,
                                 const QString& message) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "vantile: cannot open the display (%s)%s\n", opened_display.c_str(),
                     std::string(kHowToRun).c_str());
        std::_Exit(EXIT_FAILURE);
    }
    held_messages.push_back(qFormatLogMessage(type, context, message));
}

std::string_view environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// The arguments Qt is given: the program's own, and "-platform xcb" where the window goes through
// XWayland. Qt keeps them, so they live as long as the application object.
std::vector<char*> qt_arguments(int argc, char** argv) {
    static char platform_option[] = "-platform";
    static char x11[] = "xcb";
    std::vector<char*> arguments(argv, argv + argc);
    const std::vector<std::string_view> given(argv + 1, argv + argc);
    if (vantile::app::goes_through_x11(environment("QT_QPA_PLATFORM"),
                                       environment("WAYLAND_DISPLAY"), environment("DISPLAY"),
                                       given)) {
        arguments.push_back(platform_option);
        arguments.push_back(x11);
    }
    arguments.push_back(nullptr);
    return arguments;
}

void print_held_messages() {
    for (const QString& message : held_messages) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
    }
    held_messages.clear();
}

}  // namespace

int main(int argc, char** argv) {
    if (const PrintingOption* option = printing_option(argc, argv)) {
        std::fwrite(option->text.data(), 1, option->text.size(), stdout);
        return EXIT_SUCCESS;
    }
    opened_display = given_display(argc, argv);
    if (opened_display.empty()) {
        std::fprintf(stderr, "vantile: no display (DISPLAY and WAYLAND_DISPLAY are not set)%s\n",
                     std::string(kHowToRun).c_str());
        return EXIT_FAILURE;
    }

    const QtMessageHandler qt_handler = qInstallMessageHandler(hold_messages_while_opening);
    std::vector<char*> arguments = qt_arguments(argc, argv);
    int argument_count = static_cast<int>(arguments.size()) - 1;
    QApplication application(argument_count, arguments.data());
    qInstallMessageHandler(qt_handler);
    print_held_messages();
    // Qt has taken its own options out of the arguments: whatever is left is none of ours either.
    if (argument_count > 1) {
        std::fprintf(stderr, "vantile: unknown option '%s'\n", arguments[1]);
        std::fwrite(kUsage.data(), 1, kUsage.size(), stderr);
        return kBadUsage;
    }
    QApplication::setApplicationName(QString::fromLatin1(kTitle));
    QApplication::setStyle(new vantile::ui::LazyIconStyle);
    // The menu bar is part of the converter window's fixed design and stays in it. Where the
    // desktop could take it into a global menu bar, looking for one asks the session bus at
    // start, which costs up to 10 ms before the window appears.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);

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
    const int status = QApplication::exec();
    program->finish_sounds();
    return status;
}
