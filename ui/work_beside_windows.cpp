#include "ui/work_beside_windows.h"

#include <QEventLoop>
#include <QMetaObject>
#include <exception>
#include <thread>

#include "ui/closing_held_off.h"

namespace vantile::ui {

void run_beside_windows(const std::function<void()>& work) {
    // The loop draws the windows and lets the window manager move and resize them; clicks, keys
    // and requests to close a window wait in the queue (or are refused), so that nothing starts
    // another command while the work is under way. The thread ends the loop through the loop's
    // own queue, which holds the request even when the work ends before the loop starts.
    const ClosingHeldOff closing_held_off;
    QEventLoop loop;
    std::exception_ptr failure;
    std::thread worker([&work, &loop, &failure] {
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    worker.join();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace vantile::ui
