/*
 * Shares a list of file-writing jobs out among threads, each with its own database connection. The
 * workers take job indexes from one atomic counter and report results under a mutex, while the
 * calling thread alone uses the caller's progress and passes the user's stop on to them. Messages
 * are held per file and told in job order once the threads are joined. Where this is not possible,
 * the jobs run one after another on the calling thread.
 */
#include "runs/dd_side_by_side.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/dao/read_only_peers.h"
#include "platform/prompt/deferred_prompt.h"

namespace runs {

namespace {

// How often the waiting thread looks at the user's stop and the files finished.
constexpr std::chrono::milliseconds kLook{50};

int AvailableCores() {
  cpu_set_t cores;
  if (sched_getaffinity(0, sizeof cores, &cores) == 0) return CPU_COUNT(&cores);
  // hardware_concurrency() may give 0 when the count is unknown, hence the floor of 1.
  return static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
}

// A writing thread's progress: no window, and a stop asked for by the waiting thread.
class StopProgress : public core::Progress {
 public:
  explicit StopProgress(const std::atomic<bool>& stop) : stop_(stop) {}
  void Show(const std::string&, double) override {}
  bool CancelRequested() override { return stop_; }

 private:
  const std::atomic<bool>& stop_;
};

bool WriteInOrder(const DdWriteScope& scope, const std::vector<DdFileJob>& jobs) {
  for (const DdFileJob& job : jobs) {
    if (scope.progress.CancelRequested() || !job.write(scope)) return false;
    scope.progress.FileDone();
  }
  return true;
}

enum class Outcome { NotBegun, Written, Failed, Stopped };

struct FileOutcome {
  ui::DeferredPrompt prompt;
  Outcome outcome = Outcome::NotBegun;
};

}  // namespace

int SideBySideCount(int jobs, size_t files) {
  const size_t wanted = static_cast<size_t>(jobs > 0 ? jobs : AvailableCores());
  // With `jobs` 0, 8 cores and 3 files this gives 3; with no files it still gives 1.
  return static_cast<int>(std::max<size_t>(1, std::min(wanted, files)));
}

bool WriteFilesSideBySide(const DdWriteScope& scope, const std::vector<DdFileJob>& jobs, int count) {
  if (count <= 1 || jobs.size() <= 1 || !dao::ReadOnlyPeers::Possible(scope.db)) return WriteInOrder(scope, jobs);
  // Sized once before the threads start, so the references they take to their elements stay valid.
  std::vector<FileOutcome> files(jobs.size());
  std::atomic<size_t> next{0};
  std::atomic<bool> stop{false};
  std::mutex mutex;  // guards what follows
  std::condition_variable changed;
  std::vector<size_t> finished;  // not yet told
  int running = count;
  std::exception_ptr error;
  {
    const dao::ReadOnlyPeers peers(scope.db);
    std::vector<std::unique_ptr<dao::Database>> connections;
    for (int t = 0; t < count; ++t) connections.push_back(peers.Open());
    std::vector<std::thread> threads;
    for (int t = 0; t < count; ++t)
      threads.emplace_back([&, connection = connections[static_cast<size_t>(t)].get()] {
        StopProgress progress(stop);
        DdProgressLine line(&progress, 0);
        for (size_t j = next++; j < jobs.size() && !stop; j = next++) {
          FileOutcome& file = files[j];
          bool written = false;
          std::exception_ptr raised;
          try {
            written = jobs[j].write(DdWriteScope{file.prompt, *connection, scope.context, scope.presence, line});
          } catch (...) {
            raised = std::current_exception();
          }
          const std::lock_guard lock(mutex);
          // Decided before `stop` is set below, so the first failure counts as Failed and one
          // after it as Stopped, whose messages are not told: when file 5 fails and then file 2,
          // the warning told is that of file 5.
          file.outcome = written ? Outcome::Written : stop ? Outcome::Stopped : Outcome::Failed;
          if (raised && !error) error = raised;
          if (!written) stop = true;
          finished.push_back(j);
          changed.notify_one();
        }
        const std::lock_guard lock(mutex);
        --running;
        changed.notify_one();
      });
    std::unique_lock lock(mutex);
    while (running > 0) {
      // The timeout is needed as well as the signal: without it the user's stop would be noticed
      // only when a file or thread ends.
      changed.wait_for(lock, kLook);
      std::vector<size_t> told;
      // Taken under the lock but told without it, so that showing progress does not hold up the
      // writers.
      told.swap(finished);
      lock.unlock();
      for (size_t j : told) {
        scope.progress.Caption("Generation of DD/DDS File " + jobs[j].path);
        scope.progress.FileDone();
      }
      if (!stop && scope.progress.CancelRequested()) stop = true;
      lock.lock();
    }
    lock.unlock();
    // The threads must end before their connections are closed and before the outcomes are read
    // without the mutex.
    for (std::thread& thread : threads) thread.join();
  }
  scope.progress.Caption("");
  if (error) std::rethrow_exception(error);
  // As one at a time: the messages of the files written, up to the first that failed with its own.
  bool complete = true;
  // A stopped file does not end the search for a failed one behind it: Written, Stopped, Failed
  // tells the messages of the first and third and gives false.
  for (const FileOutcome& file : files) {
    if (file.outcome == Outcome::Written || file.outcome == Outcome::Failed) file.prompt.ShowThrough(scope.prompt);
    if (file.outcome == Outcome::Failed) return false;
    complete = complete && file.outcome == Outcome::Written;
  }
  return complete;
}

}  // namespace runs
