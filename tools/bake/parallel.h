#pragma once

#include <algorithm>
#include <atomic>
#include <functional>
#include <future>
#include <thread>
#include <vector>

namespace bake {

using Job = std::function<void()>;

// Starts the jobs in order on all cores and waits for them. What a job throws is thrown again here.
inline void RunInParallel(const std::vector<Job>& jobs) {
  std::atomic<std::size_t> next = 0;
  std::vector<std::future<void>> workers(std::max(1U, std::thread::hardware_concurrency()));
  for (auto& worker : workers) {
    worker = std::async(std::launch::async, [&] {
      for (std::size_t i = next++; i < jobs.size(); i = next++) jobs[i]();
    });
  }
  for (auto& worker : workers) worker.get();
}

}  // namespace bake
