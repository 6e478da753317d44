#pragma once
// Waiting for work without freezing the window: the work runs on a thread of its own while the
// calling (main) thread waits like a modal dialog does. The window keeps painting, timers and
// hand-overs from workers (message boxes of the call) keep running, the busy indicator turns, and
// the user's input to every window open before the wait (clicks, keys, wheel, closing) is
// dropped. A message box opened during the wait takes input as usual.
//
//   ModalBekle([&] { sonuc = BaglantidaCagir(*klon, cagri, ayar); }, baglam.mesgul);

#include <functional>

class TMesgulGosterge;

// Runs is on a worker thread and returns when it has ended; an exception of is comes out here.
// Called off the main thread (or without an application) it simply runs is.
void ModalBekle(const std::function<void()>& is, TMesgulGosterge* mesgul = nullptr);

// True while the main thread waits in ModalBekle.
bool ModalBekliyor();
