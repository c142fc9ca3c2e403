/*
 * Carries out one HTTP request on a thread of its own. The constructor starts the thread, Run sets
 * up libcurl, and Perform drives the transfer until it ends or mCancelled is set. mDone is set
 * last, once mReply or mError holds the outcome. The destructor cancels and waits, because the
 * thread uses this object.
 */
#include "engine/host/http_fetch.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <memory>

namespace zy {
namespace {

constexpr int CANCEL_CHECK_MILLISECONDS = 20;
constexpr size_t LARGEST_REPLY = 16 << 20;

bool HasHost(std::string_view address) {
    const size_t scheme = address.find("://");
    return scheme != std::string_view::npos && address.find_first_of(":/?", scheme + 3) != scheme + 3 &&
           address.size() > scheme + 3;
}

size_t Append(char* data, size_t, size_t count, void* target) {
    Bytes& reply = *static_cast<Bytes*>(target);
    // A count other than the one given makes curl fail the transfer, so a reply never grows beyond
    // 16 MiB.
    if (reply.size() + count > LARGEST_REPLY) return 0;
    reply.insert(reply.end(), data, data + count);
    return count;
}

// The multi interface returns between steps, so a cancel is noticed after a poll of about 20 ms,
// even when the server is silent.
CURLcode Perform(CURL* transfer, const std::atomic<bool>& cancelled) {
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), curl_multi_cleanup);
    curl_multi_add_handle(multi.get(), transfer);
    int running = 1;
    while (!cancelled && curl_multi_perform(multi.get(), &running) == CURLM_OK && running) {
        curl_multi_poll(multi.get(), nullptr, 0, CANCEL_CHECK_MILLISECONDS, nullptr);
    }
    // There is a message only once the transfer has ended; without one it was cancelled or broke
    // off.
    const CURLMsg* message = curl_multi_info_read(multi.get(), &running);
    const CURLcode result = message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), transfer);
    return result;
}

}  // namespace

HttpFetch::HttpFetch(std::string address, std::optional<Bytes> body) {
    if (!HasHost(address)) {
        mError = "no host is set";
        mDone = true;
        return;
    }
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    mThread = std::thread([this, address = std::move(address), body = std::move(body)] {
        Run(address, body);
        mDone = true;
    });
}

HttpFetch::~HttpFetch() {
    mCancelled = true;
    if (mThread.joinable()) mThread.join();
}

void HttpFetch::Run(const std::string& address, const std::optional<Bytes>& body) {
    const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> postHeaders(
        curl_slist_append(nullptr, "Connection: close"), curl_slist_free_all);
    // Declared after the headers, so it is cleaned up before the list that it refers to.
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> transfer(curl_easy_init(), curl_easy_cleanup);
    CURL* curl = transfer.get();
    curl_easy_setopt(curl, CURLOPT_URL, address.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &mReply);
    if (body) {
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(body->size()));
        // curl does not copy the bytes, so they must stay until Perform returns. An empty body
        // needs a pointer that is not null, or curl would ask a read callback for the data.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body->empty() ? "" : reinterpret_cast<const char*>(body->data()));
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, postHeaders.get());
    }

    const CURLcode result = Perform(curl, mCancelled);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    // curl counts a 404 as a success, so the status is checked too: 204 / 100 is 2 and passes, 404
    // / 100 is 4 and fails.
    if (result != CURLE_OK) {
        mError = curl_easy_strerror(result);
    } else if (status / 100 != 2) {
        mError = fmt::format("HTTP status {}", status);
    }
    // Part of a reply may have arrived before the failure.
    if (!mError.empty()) mReply.clear();
}

std::string HttpFetch::Escape(std::string_view text) {
    std::string escaped;
    // Unsigned, since isalnum must not get a negative value. The text "a b/c" becomes "a%20b%2Fc".
    for (const unsigned char c : text) {
        escaped +=
            std::isalnum(c) || c == '-' || c == '_' ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return escaped;
}

}  // namespace zy
