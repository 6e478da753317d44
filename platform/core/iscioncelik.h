#pragma once
// Worker threads give way to the window's thread. The main thread paints and takes the user's
// input; a worker (a server call, reading an answer) can wait a little longer for a core. On a
// busy machine the scheduler then hands a freed core to the main thread first, so the window
// keeps painting while a call runs. Only Linux has per-thread niceness; elsewhere a no-op.
//
//   QThread::create([] { IsciOnceliginiDusur(); ...work... });

// How many niceness steps a worker runs below the main thread.
inline constexpr int kIsciNiceFarki = 5;

// Puts the calling thread kIsciNiceFarki steps below the process's main thread (at most 19).
// Setting it again changes nothing; called on the main thread it does nothing.
void IsciOnceliginiDusur();

// The calling thread's niceness minus the main thread's (0 on the main thread or elsewhere
// than Linux).
int AnaIpligeGoreNice();
