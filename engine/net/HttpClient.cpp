/*
 * Runs HTTP requests side by side on one curl multi handle, without a thread of its own. Send
 * checks a request and starts it, or files a failure at once; Poll lets curl work, moves finished
 * transfers from mTransfers to mFinished and then runs their completions. A redirect to the same
 * server restarts a transfer under its old id instead of finishing it. Nothing moves unless Poll
 * is called, and the two lists have no lock, so a client's calls must not overlap on different
 * threads.
 */
#include "engine/net/HttpClient.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <deque>
#include <exception>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include <curl/curl.h>
#include <unistd.h>

#include "engine/core/Debug.h"
#include "engine/net/HttpHeaders.h"
#include "engine/net/Url.h"

namespace engine {
namespace {

// curl_global_init must come before other curl calls and is kept to one run per process, even when
// several clients are made at once on different threads.
void InitializeCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct EasyDeleter {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
struct HeaderListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

HttpResponse FailedAtOnce(std::string error) {
    HttpResponse response;
    response.outcome = HttpOutcome::NetworkError;
    response.error = std::move(error);
    return response;
}

constexpr int kMaxRedirects = 8;

// Whether a redirect from one address to another stays with the same server: same scheme (so never from
// https down to http), host and port.
bool IsSameOrigin(const Url& from, const Url& to) {
    return from.scheme == to.scheme && from.host == to.host && from.port == to.port;
}

// One request while it runs. curl keeps raw pointers to this object, its error buffer and its
// request body, so it must not move: it cannot be copied and is held through unique_ptr.
struct Transfer {
    HttpRequest request;
    std::chrono::steady_clock::time_point deadline;  // of the whole exchange, redirects included
    int redirects = 0;
    HttpClient::Completion onComplete;
    std::unique_ptr<CURL, EasyDeleter> easy;
    std::unique_ptr<curl_slist, HeaderListDeleter> headers;
    std::string body;
    std::FILE* bodyFile = nullptr;  // open while the body streams into request.bodyFile
    std::size_t received = 0;
    bool tooLarge = false;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    Transfer() = default;
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    // A body file still open belongs to a cancelled request: its partial content goes.
    ~Transfer() {
        if (bodyFile) {
            std::fclose(bodyFile);
            std::error_code ignored;
            std::filesystem::remove(request.bodyFile, ignored);
        }
    }
};

// curl treats any return value other than the number of bytes offered as a failure. With a limit
// of 1000 and 900 received, 100 more bytes pass and 101 are refused as a whole. A short fwrite
// ends the transfer the same way, but without tooLarge, so MakeAnswer reports it as a network
// error.
std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* userData) {
    auto* transfer = static_cast<Transfer*>(userData);
    const std::size_t bytes = size * count;
    const std::size_t limit = transfer->request.maxResponseBytes;
    if (limit != 0 && transfer->received + bytes > limit) {
        transfer->tooLarge = true;
        return 0;  // curl then ends the transfer with a write error
    }
    transfer->received += bytes;
    if (transfer->bodyFile)
        return std::fwrite(data, 1, bytes, transfer->bodyFile);
    transfer->body.append(data, bytes);
    return bytes;
}

struct FinishedRequest {
    HttpRequestId id;
    HttpClient::Completion onComplete;
    HttpResponse response;
};

}  // namespace

class HttpClient::Impl {
public:
    Impl() {
        InitializeCurlOnce();
        mMulti = curl_multi_init();
    }

    // Handles must leave the multi handle before either is cleaned up, so the transfers go first.
    // Their completions are not called.
    ~Impl() {
        CancelAll();
        curl_multi_cleanup(mMulti);
    }

    void SetCaFile(std::string path) { mCaFile = std::move(path); }

    // Gives out an id even when the request fails at once. The failure waits in mFinished, so the
    // completion runs from Poll and not inside Send, before the caller has the id.
    HttpRequestId Send(HttpRequest request, Completion onComplete) {
        const HttpRequestId id = ++mLastId;
        const std::optional<Url> url = Url::Parse(request.url);
        // The address may carry a token in its query, so errors never repeat it.
        if (!url || url->IsWebSocket()) {
            mFinished.push_back({id, std::move(onComplete), FailedAtOnce("malformed http address")});
            return id;
        }
        if (!AreHeadersValid(request.headers)) {
            mFinished.push_back({id, std::move(onComplete), FailedAtOnce("malformed request header")});
            return id;
        }

        auto transfer = std::make_unique<Transfer>();
        transfer->request = std::move(request);
        transfer->onComplete = std::move(onComplete);
        transfer->easy.reset(curl_easy_init());
        if (!transfer->easy) {
            mFinished.push_back(
                {id, std::move(transfer->onComplete), FailedAtOnce("cannot create a transfer")});
            return id;
        }
        if (!transfer->request.bodyFile.empty()) {
            transfer->bodyFile = std::fopen(transfer->request.bodyFile.c_str(), "wb");
            if (!transfer->bodyFile) {
                mFinished.push_back(
                    {id, std::move(transfer->onComplete), FailedAtOnce("cannot write the body file")});
                return id;
            }
        }
        // Moving the unique_ptr into the map afterwards leaves the Transfer at the same address,
        // so the pointers given to curl here stay valid.
        Configure(*transfer, id);
        curl_multi_add_handle(mMulti, transfer->easy.get());
        mTransfers.emplace(id, std::move(transfer));
        return id;
    }

    // Drops a request whether it still runs or only waits for its completion, which is then not
    // called. False means the id is unknown or its completion has already been taken off the list,
    // which is so inside that completion itself.
    bool Cancel(HttpRequestId id) {
        if (auto found = mTransfers.find(id); found != mTransfers.end()) {
            curl_multi_remove_handle(mMulti, found->second->easy.get());
            mTransfers.erase(found);
            return true;
        }
        const auto finished = std::find_if(mFinished.begin(), mFinished.end(),
                                           [id](const FinishedRequest& request) { return request.id == id; });
        if (finished != mFinished.end()) {
            mFinished.erase(finished);
            return true;
        }
        return false;
    }

    void CancelAll() {
        for (auto& [id, transfer] : mTransfers) {
            curl_multi_remove_handle(mMulti, transfer->easy.get());
        }
        mTransfers.clear();
        mFinished.clear();
    }

    // Does one round without waiting. The loop goes on until mFinished is empty, so a request that
    // fails at once when sent from a completion is answered in this same call. Exceptions are
    // logged here to let the remaining completions run.
    void Poll() {
        int running = 0;
        curl_multi_perform(mMulti, &running);
        CollectFinished();
        // A completion may send, cancel or poll again; each is taken off the list before it runs.
        while (!mFinished.empty()) {
            FinishedRequest finished = std::move(mFinished.front());
            mFinished.pop_front();
            if (!finished.onComplete) {
                continue;
            }
            try {
                finished.onComplete(finished.response);
            } catch (const std::exception& exception) {
                Debug::LogException(exception);
            } catch (...) {
                Debug::LogException("unknown error in an HTTP completion");
            }
        }
    }

    // Sleeps until a transfer has something to do or the time is up. It returns at once when
    // completions already wait for Poll, or when nothing runs that could wake it.
    void WaitForActivity(std::chrono::milliseconds maxWait) {
        if (!mFinished.empty() || mTransfers.empty()) {
            return;
        }
        curl_multi_poll(mMulti, nullptr, 0, static_cast<int>(maxWait.count()), nullptr);
    }

    std::size_t GetActiveCount() const { return mTransfers.size() + mFinished.size(); }

    // None once the transfer has finished, 0 while the length is unknown, else a share: 250 of
    // 1000 bytes gives 0.25.
    std::optional<float> GetDownloadFraction(HttpRequestId id) const {
        const auto found = mTransfers.find(id);
        if (found == mTransfers.end())
            return std::nullopt;
        curl_off_t length = -1;
        curl_easy_getinfo(found->second->easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        if (length <= 0)
            return 0.0f;
        return std::min(1.0f, static_cast<float>(found->second->received) / static_cast<float>(length));
    }

private:
    void Configure(Transfer& transfer, HttpRequestId id) {
        CURL* easy = transfer.easy.get();
        const HttpRequest& request = transfer.request;
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        // The id travels with the handle, so CollectFinished can find the Transfer again.
        curl_easy_setopt(easy, CURLOPT_PRIVATE, reinterpret_cast<void*>(static_cast<std::uintptr_t>(id)));
        // Keeps curl from using signals for its timeouts, which do not go well with several
        // threads.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorBuffer);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WriteBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // Redirects are followed here, not by curl, so that each can be checked before it is taken.
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!mCaFile.empty()) {
            curl_easy_setopt(easy, CURLOPT_CAINFO, mCaFile.c_str());
        }
        if (request.timeout.count() > 0) {
            // curl's own timeout starts anew with each redirect; from this deadline FollowRedirect
            // works out the time left to hand on.
            transfer.deadline = std::chrono::steady_clock::now() + request.timeout;
            curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
        }
        if (request.connectTimeout.count() > 0)
            curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connectTimeout.count()));
        if (request.stallTimeout.count() > 0) {
            curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
            // curl takes whole seconds, so the time is rounded up: 1500 ms gives 2, and 1 ms gives
            // 1 rather than 0, which would switch the check off.
            curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, static_cast<long>((request.stallTimeout.count() + 999) / 1000));
        }
        // Lets curl stop when the announced length is already too large; WriteBody also counts the
        // bytes of answers that announce none.
        if (request.maxResponseBytes != 0) {
            curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE,
                             static_cast<curl_off_t>(request.maxResponseBytes));
        }
        switch (request.method) {
            case HttpMethod::Get:
                break;
            case HttpMethod::Head:
                curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
                break;
            case HttpMethod::Post:
                curl_easy_setopt(easy, CURLOPT_POST, 1L);
                // curl does not copy this data; it reads from request.body, which therefore must
                // stay unchanged while the transfer runs.
                curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
                curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                                 static_cast<curl_off_t>(request.body.size()));
                break;
        }
        curl_slist* headers = nullptr;
        for (const auto& [name, value] : request.headers) {
            headers = curl_slist_append(headers, (name + ": " + value).c_str());
        }
        // No "100-continue" round trip before a body.
        headers = curl_slist_append(headers, "Expect:");
        // curl uses the list without copying it, so the Transfer owns it as long as the handle.
        transfer.headers.reset(headers);
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    }

    void CollectFinished() {
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(mMulti, &left)) {
            if (message->msg != CURLMSG_DONE) {
                continue;
            }
            void* privateData = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &privateData);
            const auto id = static_cast<HttpRequestId>(reinterpret_cast<std::uintptr_t>(privateData));
            const auto found = mTransfers.find(id);
            if (found == mTransfers.end()) {
                continue;
            }
            Transfer& running = *found->second;
            curl_multi_remove_handle(mMulti, running.easy.get());
            const CURLcode result = message->data.result;
            std::optional<HttpResponse> refusal;
            if (result == CURLE_OK) {
                if (const std::optional<Url> target = RedirectTarget(running)) {
                    refusal = FollowRedirect(running, *target);
                    if (!refusal) {
                        continue;  // the transfer runs on under the same id
                    }
                }
            }
            // On a refusal MakeResponse is not run, so the Transfer is destroyed with its body
            // file still open, and its destructor deletes the partial file.
            std::unique_ptr<Transfer> transfer = std::move(found->second);
            mTransfers.erase(found);
            mFinished.push_back({id, std::move(transfer->onComplete),
                                 refusal ? std::move(*refusal) : MakeResponse(*transfer, result)});
        }
    }

    // Where a finished transfer's answer sends it; none when the answer is not a redirect.
    static std::optional<Url> RedirectTarget(Transfer& transfer) {
        long status = 0;
        curl_easy_getinfo(transfer.easy.get(), CURLINFO_RESPONSE_CODE, &status);
        // Other 3xx answers, such as 304, go to the caller as they are.
        if (status != 301 && status != 302 && status != 303 && status != 307 && status != 308) {
            return std::nullopt;
        }
        char* location = nullptr;
        // curl gives the place as an absolute address, with a relative Location already resolved.
        curl_easy_getinfo(transfer.easy.get(), CURLINFO_REDIRECT_URL, &location);
        if (location == nullptr) {
            return std::nullopt;  // a redirect status without a place to go is the answer itself
        }
        return Url::Parse(location).value_or(Url{});  // an unreadable place: a target with no host, refused
    }

    // Starts the transfer again at the target; the refusal's response when it may not go there.
    std::optional<HttpResponse> FollowRedirect(Transfer& transfer, const Url& target) {
        const std::optional<Url> from = Url::Parse(transfer.request.url);
        if (!from || target.host.empty() || !IsSameOrigin(*from, target)) {
            // Hosts only: the addresses may carry tokens in their queries.
            const std::string to =
                target.host.empty() ? "a malformed address" : target.scheme + "://" + target.HostHeader();
            Debug::LogWarning("HTTP redirect from " +
                              (from ? from->scheme + "://" + from->HostHeader() : "?") + " to " + to +
                              " refused: only redirects to the same server are followed");
            return FailedAtOnce("redirect to another server refused");
        }
        // Eight redirects are followed; the ninth makes the count 9 and is refused.
        if (++transfer.redirects > kMaxRedirects) {
            return FailedAtOnce("too many redirects");
        }
        long status = 0;
        CURL* easy = transfer.easy.get();
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        // As browsers do: a POST sent on by 301, 302 or 303 fetches the new place with GET.
        if (transfer.request.method == HttpMethod::Post &&
            (status == 301 || status == 302 || status == 303)) {
            // Stored as well, so that a later redirect no longer sees a POST. With 307 and 308 the
            // method and body stay as they were.
            transfer.request.method = HttpMethod::Get;
            curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
        }
        if (transfer.request.timeout.count() > 0) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                transfer.deadline - std::chrono::steady_clock::now());
            // A limit of 0 would mean no limit to curl, so running out of time is answered here.
            // With a 10000 ms timeout and 4000 used, the next step gets 6000.
            if (left.count() <= 0) {
                HttpResponse response;
                response.outcome = HttpOutcome::TimedOut;
                response.error = std::string(HttpClient::kTimeoutError);
                return response;
            }
            curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(left.count()));
        }
        transfer.request.url = target.ToString();
        transfer.body.clear();
        transfer.received = 0;
        // The redirect's own body may already be in the file. It is flushed first, so that no
        // buffered bytes land after the cut, then emptied and rewound for the real answer.
        if (transfer.bodyFile && (std::fflush(transfer.bodyFile) != 0 || ::ftruncate(::fileno(transfer.bodyFile), 0) != 0 ||
                                  std::fseek(transfer.bodyFile, 0, SEEK_SET) != 0))
            return FailedAtOnce("cannot write the body file");
        transfer.tooLarge = false;
        transfer.errorBuffer[0] = '\0';
        curl_easy_setopt(easy, CURLOPT_URL, transfer.request.url.c_str());
        // The handle was taken off the multi handle by CollectFinished; adding it again starts a
        // new exchange with the same headers and id.
        curl_multi_add_handle(mMulti, easy);
        return std::nullopt;
    }

    static HttpResponse MakeResponse(Transfer& transfer, CURLcode result) {
        if (transfer.bodyFile) {
            // Closing writes out what is still buffered, so a full disk may show only here and
            // turns a success into a write error. Clearing bodyFile keeps the destructor from
            // closing it again and from deleting a complete file.
            const bool written = std::fclose(transfer.bodyFile) == 0;
            transfer.bodyFile = nullptr;
            if (!written && result == CURLE_OK)
                result = CURLE_WRITE_ERROR;
        }
        HttpResponse response = MakeAnswer(transfer, result);
        // An error answer's page is not left behind as if it were the wanted file.
        if (!transfer.request.bodyFile.empty() && (response.IsNetworkError() || response.IsHttpError())) {
            std::error_code ignored;
            std::filesystem::remove(transfer.request.bodyFile, ignored);
        }
        return response;
    }

    // An HTTP error such as 404 is still CURLE_OK, so it counts as Completed with its status code.
    // A write error means too large only when WriteBody set tooLarge.
    static HttpResponse MakeAnswer(Transfer& transfer, CURLcode result) {
        HttpResponse response;
        curl_easy_getinfo(transfer.easy.get(), CURLINFO_RESPONSE_CODE, &response.statusCode);
        if (result == CURLE_OK) {
            response.outcome = HttpOutcome::Completed;
            response.body = std::move(transfer.body);
        } else if (result == CURLE_OPERATION_TIMEDOUT) {
            response.outcome = HttpOutcome::TimedOut;
            response.error = std::string(kTimeoutError);
        } else if (result == CURLE_FILESIZE_EXCEEDED || (result == CURLE_WRITE_ERROR && transfer.tooLarge)) {
            response.outcome = HttpOutcome::TooLarge;
            response.error = "Response too large";
        } else {
            response.outcome = HttpOutcome::NetworkError;
            response.error =
                transfer.errorBuffer[0] != '\0' ? transfer.errorBuffer : curl_easy_strerror(result);
        }
        return response;
    }

    CURLM* mMulti = nullptr;
    std::string mCaFile;
    HttpRequestId mLastId = 0;
    std::map<HttpRequestId, std::unique_ptr<Transfer>> mTransfers;
    // Filled by Send and CollectFinished, emptied by Poll in the order of arrival.
    std::deque<FinishedRequest> mFinished;
};

HttpClient::HttpClient() : mImpl(std::make_unique<Impl>()) {}
HttpClient::~HttpClient() = default;

void HttpClient::SetCaFile(std::string path) {
    mImpl->SetCaFile(std::move(path));
}
HttpRequestId HttpClient::Send(HttpRequest request, Completion onComplete) {
    return mImpl->Send(std::move(request), std::move(onComplete));
}
bool HttpClient::Cancel(HttpRequestId id) {
    return mImpl->Cancel(id);
}
void HttpClient::CancelAll() {
    mImpl->CancelAll();
}
void HttpClient::Poll() {
    mImpl->Poll();
}
void HttpClient::WaitForActivity(std::chrono::milliseconds maxWait) {
    mImpl->WaitForActivity(maxWait);
}
std::size_t HttpClient::GetActiveCount() const {
    return mImpl->GetActiveCount();
}
std::optional<float> HttpClient::GetDownloadFraction(HttpRequestId id) const {
    return mImpl->GetDownloadFraction(id);
}

}  // namespace engine
