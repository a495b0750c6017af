#include "Foundation/Loop/CoroutineDispatcher.h"

namespace Vornhal {

/// Takes a job off the table however its routine ends: by itself, by an exception, or together
/// with the object that it belongs to.
class CoroutineDispatcher::Listing {
public:
    Listing(CoroutineDispatcher& dispatcher, JobId id) : _dispatcher(dispatcher), _id(id) {}
    ~Listing() {
        if (_dispatcher) _dispatcher->_jobs.erase(_id);
    }

private:
    Ref<CoroutineDispatcher> _dispatcher;
    JobId _id;
};

JobId CoroutineDispatcher::Run(Routine routine, Pausable pausable, DoneCallback onDone) {
    const JobId id = ++_lastId;
    _jobs.emplace(id, Job{pausable});
    const RoutineHandle handle = StartRoutine(RunJob(id, std::move(routine), std::move(onDone)));

    if (const auto job = _jobs.find(id); job != _jobs.end()) {
        job->second.Handle = handle;
    } else {
        handle.Stop(); // It has ended, or was stopped during its first step.
    }
    return id;
}

RoutineHandle CoroutineDispatcher::WaitFor(Routine routine, Pausable pausable) {
    const auto job = _jobs.find(Run(std::move(routine), pausable));
    return job == _jobs.end() ? RoutineHandle() : job->second.Handle;
}

bool CoroutineDispatcher::Stop(JobId id) {
    const auto job = _jobs.extract(id);
    if (job) job.mapped().Handle.Stop();
    return !job.empty();
}

void CoroutineDispatcher::StopAll() {
    for (const auto& [id, job] : std::exchange(_jobs, {})) job.Handle.Stop();
}

void CoroutineDispatcher::SetPaused(bool isPaused) {
    _isPaused = isPaused;
    for (const auto& [id, job] : _jobs) {
        if (job.IsPausable == Pausable::Yes) job.Handle.SetHeld(isPaused);
    }
}

Routine CoroutineDispatcher::RunJob(JobId id, Routine routine, DoneCallback onDone) {
    const Listing listing(*this, id);
    co_await std::move(routine);
    if (_jobs.erase(id) > 0 && onDone) onDone(id);
}

} // namespace Vornhal
