#pragma once

#include <cstdint>
#include <map>

#include "Engine/Routines/Routine.h"
#include "Foundation/Loop/IPausable.h"

namespace Vornhal {

/// Names a routine of the dispatcher. 0 is never one, so it can stand for none.
using JobId = std::int64_t;

/// Runs routines for classes that are not components, whichever scene is loaded.
class CoroutineDispatcher final : public Referable, public IPausable {
public:
    using DoneCallback = std::function<void(JobId)>;

    CoroutineDispatcher() = default;
    ~CoroutineDispatcher() override { StopAll(); }

    /// The first step runs at once. `onDone` is called only if the routine runs to its end.
    JobId Run(Routine routine, Pausable pausable = Pausable::No, DoneCallback onDone = {});

    /// Like `Run`, for a routine that another wants to await.
    RoutineHandle WaitFor(Routine routine, Pausable pausable = Pausable::No);

    /// Also true for a stopped job and for an id that was never issued.
    bool IsDone(JobId id) const { return !_jobs.contains(id); }

    /// False when there is no such job.
    bool Stop(JobId id);
    void StopAll();

    bool IsPaused() const override { return _isPaused; }

    /// Holds the pausable jobs that are running; later ones follow the next change.
    void SetPaused(bool isPaused) override;

private:
    struct Job {
        Pausable IsPausable;
        RoutineHandle Handle;
    };
    class Listing;

    Routine RunJob(JobId id, Routine routine, DoneCallback onDone);

    std::map<JobId, Job> _jobs;
    JobId _lastId = 1;
    bool _isPaused = false;
};

} // namespace Vornhal
