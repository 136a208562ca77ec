/*
 * A list of pages that can move every finished page to an unnamed temporary file. extents_ records
 * each written page's offset and length in order, memory_ holds the pages after them, and size()
 * is their sum, so the index n < extents_.size() always means a page on disk. Pages are written
 * when one is added and when keepOnDisk is called, always leaving the last one in memory. A const
 * read of a disk page goes through pread and a one-page cache. A page that cannot be read back
 * becomes a placeholder page that names it.
 */
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "platform/pages/page_codec.h"
#include "platform/pages/page_model.h"

namespace vx::pages {

namespace {

// What stands on a page that cannot be read back, so the loss is seen where the page would be.
Page unreadable(std::size_t n, const std::string& why) {
    Page p;
    // The message stands at 20 mm from the top and left edges and counts pages from 1.
    p.texts.push_back({20, 20, "Страница " + std::to_string(n + 1) + " не читается из временного файла: " + why});
    return p;
}

}  // namespace

PageList::~PageList() {
    if (file_) std::fclose(file_);
}

// exchange leaves `other` without a file, so only one destructor closes it.
PageList::PageList(PageList&& other) noexcept
    : file_(std::exchange(other.file_, nullptr)),
      writable_(other.writable_),
      end_(other.end_),
      extents_(std::move(other.extents_)),
      memory_(std::move(other.memory_)),
      cachedIndex_(other.cachedIndex_),
      cached_(std::move(other.cached_)) {}

PageList& PageList::operator=(PageList&& other) noexcept {
    if (this != &other) {
        // The list's own file is closed before it takes the other's, or that file would stay open.
        if (file_) std::fclose(file_);
        file_ = std::exchange(other.file_, nullptr);
        writable_ = other.writable_;
        end_ = other.end_;
        extents_ = std::move(other.extents_);
        memory_ = std::move(other.memory_);
        cachedIndex_ = other.cachedIndex_;
        cached_ = std::move(other.cached_);
    }
    return *this;
}

// A second call keeps the existing file and writable_, so once a write has failed, no later write
// is tried.
void PageList::keepOnDisk() {
    // tmpfile's file has no name: nothing is left behind, whatever ends the program.
    if (!file_) writable_ = (file_ = std::tmpfile()) != nullptr;
    // Also writes pages added before this call; three pages already in memory leave one there.
    writeFinished();
}

void PageList::writeFinished() {
    // With fewer than two pages there is nothing to write, since the last one always stays in
    // memory.
    if (!writable_ || memory_.size() < 2) return;
    std::size_t written = 0;
    for (; written + 1 < memory_.size(); ++written) {
        const std::string bytes = encodePage(memory_[written]);
        // pwrite writes at an explicit offset, so the FILE's own position does not matter. A short
        // write counts as a failure.
        if (::pwrite(fileno(file_), bytes.data(), bytes.size(), end_) != static_cast<ssize_t>(bytes.size())) {
            // The disk is full or failing: the pages not written stay in memory, and so do the next ones.
            writable_ = false;
            break;
        }
        // An extent is recorded only after its page is fully written.
        extents_.push_back({end_, bytes.size()});
        end_ += static_cast<int64_t>(bytes.size());
    }
    // Only the written pages leave memory. With three pages and a failure on the second, written
    // is 1 and two pages stay.
    memory_.erase(memory_.begin(), memory_.begin() + static_cast<std::ptrdiff_t>(written));
}

Page& PageList::emplace_back() {
    memory_.emplace_back();
    // Adding a page finishes the one before it, which is written now. back() is taken after the
    // write, once the vector has shifted.
    writeFinished();
    return memory_.back();
}

void PageList::resize(std::size_t n) {
    while (size() < n) emplace_back();
    // Example: 39 pages on disk and 1 in memory, resized to 10, keeps 10 extents and no page in
    // memory. The cache is dropped because it may hold a page beyond the new end.
    if (n < extents_.size()) {
        extents_.resize(n);
        memory_.clear();
        cached_.reset();
    } else {
        memory_.resize(n - extents_.size());
    }
}

Page& PageList::operator[](std::size_t n) {
    // A disk page returned by reference could be changed without ever reaching the file, so it is
    // refused.
    if (n < extents_.size()) throw std::logic_error("a page kept on disk is not changed in place");
    return memory_.at(n - extents_.size());
}

PageCopy PageList::operator[](std::size_t n) const {
    // A memory page is copied without a bounds check; at() is the checked read.
    if (n >= extents_.size()) return PageCopy(memory_[n - extents_.size()]);
    // Only the most recent disk page is kept. Reading 1 and then 1 again reads the file once,
    // while 0, 39, 0 reads it three times.
    if (!cached_ || cachedIndex_ != n) {
        cached_ = std::make_shared<const Page>(readBack(n));
        cachedIndex_ = n;
    }
    return PageCopy(*cached_);
}

PageCopy PageList::at(std::size_t n) const {
    // The message counts pages from 1, as unreadable() does.
    if (n >= size()) throw std::out_of_range("no page " + std::to_string(n + 1));
    return (*this)[n];
}

Page PageList::readBack(std::size_t n) const {
    const Extent& e = extents_[n];
    std::string bytes(e.bytes, '\0');
    const ssize_t got = ::pread(fileno(file_), bytes.data(), e.bytes, e.offset);
    // An error gives the system's message, and a read that comes back short gives a short-file
    // message; either way a placeholder is returned instead of an exception.
    if (got != static_cast<ssize_t>(e.bytes)) return unreadable(n, got < 0 ? std::strerror(errno) : "файл короче");
    Page page;
    if (!decodePage(bytes, page)) return unreadable(n, "данные повреждены");
    return page;
}

}  // namespace vx::pages
