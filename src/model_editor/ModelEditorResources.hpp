#ifndef MODEL_EDITOR_MODELEDITORRESOURCES_HPP
#define MODEL_EDITOR_MODELEDITORRESOURCES_HPP

// The model editor's resource bundle (the access-policy file and the
// inspector's images). It registers itself before main wherever the access
// policy or the inspector is linked; calling this again does nothing more.

int registerModelEditorResources();

#endif  // MODEL_EDITOR_MODELEDITORRESOURCES_HPP
