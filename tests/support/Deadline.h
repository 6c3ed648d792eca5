// A test that could block for ever (a read waiting on a FIFO) ends the whole run by SIGALRM
// instead of hanging it.
#pragma once

#include <unistd.h>

namespace velorine {

class Deadline {
public:
    explicit Deadline(unsigned seconds) { alarm(seconds); }
    ~Deadline() { alarm(0); }
    Deadline(const Deadline&) = delete;
    Deadline& operator=(const Deadline&) = delete;
};

}  // namespace velorine
