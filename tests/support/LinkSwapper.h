// A symbolic link turned between two targets, over and over, by a thread of its own: what a
// reader that looks at a name before opening it must not trust.
#pragma once

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <string>
#include <thread>

namespace velorine {

class LinkSwapper {
public:
    // link names first at once, then first and second in turn until the swapper goes.
    LinkSwapper(std::string link, std::string first, std::string second) : link_(std::move(link)) {
        Point(first, link_ + ".a");
        thread_ = std::thread([this, first, second] {
            while (!stop_) {
                Point(second, link_ + ".b");
                Point(first, link_ + ".a");
            }
        });
    }
    ~LinkSwapper() {
        stop_ = true;
        thread_.join();
    }
    LinkSwapper(const LinkSwapper&) = delete;
    LinkSwapper& operator=(const LinkSwapper&) = delete;

private:
    // A new link renamed over the old one: the name always leads to one target or the other.
    void Point(const std::string& target, const std::string& scratch) {
        ::unlink(scratch.c_str());
        if (::symlink(target.c_str(), scratch.c_str()) == 0)
            std::rename(scratch.c_str(), link_.c_str());
    }

    std::string link_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

}  // namespace velorine
