#pragma once

// What the library does when the host process exits while offices run. Included by the bridge
// only.

#include <string>

namespace office::bridge_detail {

// Adds a step to the library's exit handler; steps run in the order added, once.
void AtProcessExit(void (*step)());

// Puts the library's exit handler behind every exit handler registered so far, so that it runs
// before them: before the UNO runtime's own, which tear down what its threads use. Called
// whenever the library has just made the runtime do new work (connecting to an office).
void RunFirstAtExit();

// Parks the calling thread for good when the process is exiting: a call into the runtime now
// could run on code that is being torn down. The process ends with the thread parked.
void ParkIfExiting();

// Keeps a call from the office while the process exits: the thread that runs the exit gets
// OfficeEndedError, any other is parked.
void RefuseCallIfExiting(const std::string& operation);

}  // namespace office::bridge_detail
