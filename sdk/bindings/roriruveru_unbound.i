// What measure scripts do not reach of the model classes' public functions,
// each group under its reason. SWIG leaves them out of the wrappers; the
// bindings test (tests/sdk/measure_host) reads this file and fails on a public
// function of a model class that is neither bound nor named here, and on one
// named here that scripts reach after all. A name stands for all its
// overloads; one overload is named with its parameter types.

// The type registry's test of an object's implementation, which scripts never hold.
%ignore vantora::model::ModelObject::matchesImpl;

// Templates over a typed class, which a script names by the typed functions
// every class adds instead: model.getXs, model.getX and model.getOptionalX,
// object.to_X (Model::getModelObject and getModelObjectByName take a handle
// or a name as they are).
%ignore vantora::model::Model::getUniqueModelObject;
%ignore vantora::model::Model::getOptionalUniqueModelObject;
%ignore vantora::model::Model::getConcreteModelObjects;
%ignore vantora::model::Model::getModelObjects;
%ignore vantora::model::Model::objectsOfType;
%ignore vantora::model::Model::objectByHandle;
%ignore vantora::model::ModelObject::getModelObjectTarget;
%ignore vantora::model::ModelObject::getModelObjectSources;
%ignore vantora::model::ParentObject::childrenOfType;
%ignore vantora::model::ModelExtensibleGroup::getModelObjectTarget;

// Where a construction set keeps a surface's default, an index for searches
// through several sets; getDefaultConstruction(surface) gives the default.
%ignore vantora::model::DefaultConstructionSet::defaultConstructionSlot;
%ignore vantora::model::DefaultConstructionSet::getDefaultConstruction(Slot) const;

// The model's workflow belongs to the runner, which runs the measure: a
// measure reads its own arguments and reports through the runner.
%ignore vantora::model::Model::workflowJSON;
%ignore vantora::model::Model::setWorkflowJSON;
// Observer signals serve views that follow the model; a script runs start to end.
%ignore vantora::model::Model::onWorkflowChange;

// The SDK's unit objects, which scripts do not reach; unitType, lowerLimitValue
// and upperLimitValue give the limits in SI units.
%ignore vantora::model::ScheduleTypeLimits::units;

// Puts raw (seconds, value) pairs right in place, for reading model files;
// scripts write a day with addValue or setValues, which keep it right.
%ignore vantora::model::ScheduleDay::normalise;

// Reads a weather file (EpwFile), which scripts do not reach; the weather
// file object's own accessors set what the model keeps of it.
%ignore vantora::model::WeatherFile::setWeatherFile;
