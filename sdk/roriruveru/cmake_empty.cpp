// Placeholder unit of an SDK part whose folders have no sources yet.
