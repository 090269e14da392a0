#ifndef MODEL_EDITOR_HTTPGETTASK_HPP
#define MODEL_EDITOR_HTTPGETTASK_HPP

// One GET request that runs on the HTTP client's own threads. cpprestsdk
// stays in HttpGetTask.cpp.

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace modeleditor {

class HttpGetTask
{
 public:
  using BodyHandler = std::function<void(const std::string& body)>;
  // `reason` is empty when the failure did not say why.
  using FailureHandler = std::function<void(const std::string& reason)>;

  // Starts at once. `onBody` gets the body of a reply with a status below
  // 400; `onFailure` gets why there is none, or why `onBody` threw. Both run
  // on a client thread. Throws std::exception for an address the client
  // cannot use.
  HttpGetTask(const std::string& url, std::chrono::seconds timeout, BodyHandler onBody, FailureHandler onFailure);
  // Cancels a request that still runs and waits for its end, since the
  // handlers may write into their owner.
  ~HttpGetTask();

  HttpGetTask(const HttpGetTask&) = delete;
  HttpGetTask& operator=(const HttpGetTask&) = delete;

  // True once the handlers have run.
  bool finished() const;

 private:
  struct State;
  std::unique_ptr<State> m_state;
};

}  // namespace modeleditor

#endif  // MODEL_EDITOR_HTTPGETTASK_HPP
