/*
 * Keeps the process's one DocumentShell: install() takes ownership and destroys the shell before,
 * while instance() lends a plain pointer.
 */
#include "DocumentShell.hpp"

namespace vantora {

namespace {

  std::unique_ptr<DocumentShell>& installedShell() {
    static std::unique_ptr<DocumentShell> shell;
    return shell;
  }

}  // namespace

DocumentShell* DocumentShell::instance() {
  return installedShell().get();
}

void DocumentShell::install(std::unique_ptr<DocumentShell> shell) {
  installedShell() = std::move(shell);
}

}  // namespace vantora
