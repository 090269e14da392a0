/*
 * Runs a GET as a chain of cpprestsdk tasks: check the status, extract the body, hand it to
 * onBody, and report any failure to onFailure. The stored task is the chain's last step, so both
 * finished() and the destructor's wait cover the handlers too.
 */
#include "HttpGetTask.hpp"

#include <cpprest/http_client.h>

namespace modeleditor {

struct HttpGetTask::State
{
  pplx::cancellation_token_source cancellation;
  pplx::task<void> task;
};

HttpGetTask::HttpGetTask(const std::string& url, std::chrono::seconds timeout, BodyHandler onBody,
                         FailureHandler onFailure)
  : m_state(std::make_unique<State>()) {
  web::http::client::http_client_config config;
  config.set_timeout(timeout);
  web::http::client::http_client client(utility::conversions::to_string_t(url), config);
  m_state->task = client.request(web::http::methods::GET, m_state->cancellation.get_token())
                    .then([](const web::http::http_response& response) {
                      // Throwing skips the body steps and goes straight to the last one, so a 404
                      // reaches onFailure as "HTTP status 404".
                      if (response.status_code() >= 400) {
                        throw std::runtime_error("HTTP status " + std::to_string(response.status_code()));
                      }
                      return response.extract_utf8string();
                    })
                    .then([onBody = std::move(onBody)](const std::string& body) { onBody(body); })
                    // Takes up every failure of the chain, so none is left unobserved.
                    .then([onFailure = std::move(onFailure)](const pplx::task<void>& previous) {
                      try {
                        // get() rethrows whatever an earlier step threw, including an exception
                        // from onBody.
                        previous.get();
                      } catch (const std::exception& e) {
                        onFailure(e.what());
                      } catch (...) {
                        onFailure(std::string());
                      }
                    });
}

// Must not run inside one of the handlers, as it would wait for the very chain that is running it.
HttpGetTask::~HttpGetTask() {
  m_state->cancellation.cancel();
  try {
    m_state->task.wait();
  } catch (...) {
    // The chain's last step reports every failure; nothing is left to report.
  }
}

bool HttpGetTask::finished() const {
  return m_state->task.is_done();
}

}  // namespace modeleditor
