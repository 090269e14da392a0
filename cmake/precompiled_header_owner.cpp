// The one source of the targets that own the shared precompiled headers
// (VantoraPrecompiledHeaders.cmake); the header is what they build.
