/*
 * Runs chart preview builds on one worker thread, which the first request starts. Request stores
 * the newest job in a single waiting slot and wakes the thread. Run takes that job and builds it
 * with a predicate that turns false once a newer request or stopping arrives. It hands the result
 * on only while that predicate still holds.
 */
#include "export/chart_preview_builder.h"

namespace export_ {

ChartPreviewBuilder::ChartPreviewBuilder(Built built) : built_(std::move(built)) {}

ChartPreviewBuilder::~ChartPreviewBuilder() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  if (thread_.joinable()) thread_.join();
}

std::uint64_t ChartPreviewBuilder::Request(workspace::Workspace workspace, ExportRequest request,
                                           const QLocale& locale) {
  std::uint64_t number;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    number = ++newest_;
    waiting_ = Job{std::move(workspace), std::move(request), locale, number};
    // The thread starts lazily, so the destructor joins it only if some request was made.
    if (!thread_.joinable()) thread_ = std::thread(&ChartPreviewBuilder::Run, this);
  }
  wake_.notify_one();
  return number;
}

void ChartPreviewBuilder::Run() {
  for (;;) {
    std::optional<Job> job;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || waiting_; });
      if (stopping_) return;
      // The slot is left empty, so a request arriving during this build fills it anew and wakes
      // the loop again.
      job.swap(waiting_);
    }
    const std::uint64_t number = job->number;
    auto wanted = [this, number] { return !stopping_ && newest_ == number; };
    auto preview = std::make_shared<const ChartPreview>(job->workspace, job->request, job->locale, wanted);
    // The job's workspace copy is freed before the callback runs.
    job.reset();
    if (wanted()) built_(std::move(preview), number);
  }
}

}  // namespace export_
