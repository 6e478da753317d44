#include "platform/core/iscioncelik.h"

#include <algorithm>
#include <cerrno>

#ifdef __linux__
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace {

#ifdef __linux__
// On Linux PRIO_PROCESS with a thread id addresses that one thread; the main thread's id is the
// process id. Returns false when the value could not be read.
bool NiceOku(pid_t iplik, int& nice) {
  errno = 0;
  nice = getpriority(PRIO_PROCESS, static_cast<id_t>(iplik));
  return errno == 0;
}
#endif

}  // namespace

void IsciOnceliginiDusur() {
#ifdef __linux__
  const pid_t ben = gettid();
  int ana = 0, simdiki = 0;
  if (ben == getpid() || !NiceOku(getpid(), ana) || !NiceOku(ben, simdiki)) return;
  const int hedef = std::min(19, ana + kIsciNiceFarki);
  if (simdiki < hedef) setpriority(PRIO_PROCESS, static_cast<id_t>(ben), hedef);
#endif
}

int AnaIpligeGoreNice() {
#ifdef __linux__
  int ana = 0, ben = 0;
  if (!NiceOku(getpid(), ana) || !NiceOku(gettid(), ben)) return 0;
  return ben - ana;
#else
  return 0;
#endif
}
