#include "cli/line_batches.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

namespace vantrosk::cli {
namespace {

// Batches of about 300 lines, and room for twice as many as there are
// workers: a batch that takes long then holds up no worker while those after
// it wait to be written (measured: bench/README.md).
constexpr size_t kBatchBytes = size_t{1} << 14;

class Batches {
public:
    Batches(unsigned workers, const std::function<void(LineBatch&)>& compute,
            const std::function<void(LineBatch&)>& write)
        : compute_(compute), write_(write), slots_(2 * workers + 3) {
        for (size_t i = 0; i < slots_.size(); ++i) free_.push_back(std::make_unique<LineBatch>());
        for (unsigned i = 0; i < workers; ++i) {
            try {
                threads_.emplace_back([this] { work(); });
            } catch (const std::system_error&) {
                // As many threads as the system gives, if it gives one.
                if (threads_.empty()) throw;
                break;
            }
        }
    }
    ~Batches() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        queued_.notify_all();
        for (std::thread& t : threads_) t.join();
    }

    // A batch to fill, once one is free; nullptr after a failure.
    std::unique_ptr<LineBatch> take() {
        std::unique_lock lock(mutex_);
        progressed_.wait(lock, [&] { return !free_.empty() || failure_; });
        if (failure_) return nullptr;
        std::unique_ptr<LineBatch> batch = std::move(free_.back());
        free_.pop_back();
        return batch;
    }

    void send(std::unique_ptr<LineBatch> batch) {
        {
            std::lock_guard lock(mutex_);
            queue_.push_back({sent_++, std::move(batch)});
        }
        queued_.notify_one();
    }

    void giveBack(std::unique_ptr<LineBatch> batch) {
        std::lock_guard lock(mutex_);
        free_.push_back(std::move(batch));
    }

    // Waits until every batch sent is written, or a failure; throws that.
    void finish() {
        std::unique_lock lock(mutex_);
        progressed_.wait(lock, [&] { return written_ == sent_ || failure_; });
        if (failure_) std::rethrow_exception(failure_);
    }

private:
    struct Sent {
        size_t sequence;
        std::unique_ptr<LineBatch> batch;
    };

    void work() {
        for (;;) {
            Sent job;
            {
                std::unique_lock lock(mutex_);
                queued_.wait(lock, [&] { return !queue_.empty() || stopping_; });
                if (queue_.empty()) return;
                job = std::move(queue_.front());
                queue_.pop_front();
            }
            try {
                compute_(*job.batch);
            } catch (...) {
                fail(std::current_exception());
            }
            writeDone(std::move(job));
        }
    }

    void fail(std::exception_ptr failure) {
        {
            std::lock_guard lock(mutex_);
            if (!failure_) failure_ = failure;
        }
        progressed_.notify_all();
    }

    // Files the batch as done, and writes every done batch that is next in
    // order, unless another thread is writing them already.
    void writeDone(Sent job) {
        std::unique_lock lock(mutex_);
        slots_[job.sequence % slots_.size()] = std::move(job.batch);
        if (writing_) return;
        writing_ = true;
        while (!failure_ && slots_[written_ % slots_.size()]) {
            std::unique_ptr<LineBatch> next = std::move(slots_[written_ % slots_.size()]);
            lock.unlock();
            try {
                write_(*next);
            } catch (...) {
                lock.lock();
                failure_ = failure_ ? failure_ : std::current_exception();
                break;
            }
            lock.lock();
            free_.push_back(std::move(next));
            ++written_;
        }
        writing_ = false;
        lock.unlock();
        // Only the reading thread waits for a batch to be free or written.
        progressed_.notify_one();
    }

    const std::function<void(LineBatch&)>& compute_;
    const std::function<void(LineBatch&)>& write_;
    std::mutex mutex_;
    std::condition_variable queued_;      // a batch is sent, or the threads are to stop
    std::condition_variable progressed_;  // a batch is free or written, or something failed
    std::vector<std::unique_ptr<LineBatch>> free_;
    std::deque<Sent> queue_;
    // The batches done and not yet written, by their sequence: at most as
    // many as there are batches, so each has its own slot.
    std::vector<std::unique_ptr<LineBatch>> slots_;
    size_t sent_ = 0, written_ = 0;
    bool writing_ = false, stopping_ = false;
    std::exception_ptr failure_;
    std::vector<std::thread> threads_;
};

void clear(LineBatch& batch) {
    batch.bytes.clear();
    batch.out.clear();
    batch.complaints.clear();
    batch.numbers.clear();
    batch.lines = 0;
}

}  // namespace

void computeInOrder(LineReader& reader, unsigned workers, const std::function<void(LineBatch&)>& compute,
                    const std::function<void(LineBatch&)>& write) {
    Batches batches(workers, compute, write);
    for (;;) {
        std::unique_ptr<LineBatch> batch = batches.take();
        if (!batch) break;
        clear(*batch);
        if (!reader.nextRun(batch->bytes, kBatchBytes, batch->run)) {
            batches.giveBack(std::move(batch));
            break;
        }
        batches.send(std::move(batch));
    }
    batches.finish();
}

}  // namespace vantrosk::cli
