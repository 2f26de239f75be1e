#pragma once

#include <QObject>

class QThread;

#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>

namespace qorvid::host {

// Hands work from worker threads to the main thread, where the windows and the hotkey live. Create it
// on the main thread. Once closed (at shutdown), work handed over is dropped and callers of await()
// get nothing, so no worker waits on an event loop that has stopped.
class MainThread {
public:
    MainThread();
    ~MainThread();

    MainThread(const MainThread&) = delete;
    MainThread& operator=(const MainThread&) = delete;

    // Runs `work` on the main thread later, or never once closed.
    void post(std::function<void()> work);

    // Runs `work` on the main thread and waits for its value (at once when called there). Nothing when
    // the main thread closed before running it.
    template <typename Work>
    std::optional<std::invoke_result_t<Work>> await(Work work)
    {
        using Value = std::invoke_result_t<Work>;
        static_assert(!std::is_void_v<Value>, "await() hands back a value; use post() for work without one");
        if (isCurrent()) return work();
        auto promise = std::make_shared<std::promise<Value>>();
        std::future<Value> answer = promise->get_future();
        // The promise lives only in the posted work: dropping the work breaks it and wakes the waiter.
        post([promise = std::move(promise), work = std::move(work)]() mutable { promise->set_value(work()); });
        try {
            return answer.get();
        } catch (const std::future_error&) {
            return std::nullopt;
        }
    }

    bool isCurrent() const;

    // Drops the work not yet run and refuses new work. Main thread only.
    void close();

private:
    QThread* const thread_;
    std::mutex mutex_;
    std::unique_ptr<QObject> receiver_; // lives on the main thread; null once closed
};

} // namespace qorvid::host
