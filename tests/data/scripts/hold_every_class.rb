# Holds an object of every class the model SDK's module exports until the
# interpreter ends, in a cycle, which Ruby frees as it ends: a script that
# ends so prints nothing, and neither may the bindings. A class it finds no
# object of is named on standard error, with exit status 1.

require 'roriruveru'

model = Vantora::Model.new
workspace = Vantora::Workspace.new
made = {}

cast_to = lambda do |name|
  made.each_value.map { |o| o.send("to_#{name}") if o.is_a?(Vantora::ModelObject) }.compact.first
end

# What no generic way below makes.
makers = {
  'Model' => -> { model },
  'Workspace' => -> { workspace },
  'Component' => -> { made['Construction'].createComponent },
  'ModelObject' => -> { model.getModelObject(made['Space'].handle) },
  'IdfObject' => -> { Vantora::IdfObject.load('Output:Variable,*,Site Outdoor Air Drybulb Temperature,Hourly;') },
  'WorkspaceObject' => -> { workspace.addObjectFromText('Output:Variable,*,Zone Mean Air Temperature,Hourly;') },
  'BillingPeriod' => -> { made['UtilityBill'].addBillingPeriod },
  'ClimateZone' => -> { made['ClimateZones'].appendClimateZone('ASHRAE', 2006) },
  'TableMultiVariableLookupPoint' => lambda {
    made['TableMultiVariableLookup'].addPoint([1.0], 2.0)
    made['TableMultiVariableLookup'].points.first
  },
  'EMSActuatorNames' => lambda {
    made.each_value.flat_map { |o| o.is_a?(Vantora::ModelObject) ? o.emsActuatorNames : [] }.first
  },
  'IddObjectType' => -> { Vantora::IddObjectType.new('VT:Space') },
  'Time' => -> { Vantora::Time.new(0, 6, 30, 0) },
  'Date' => -> { Vantora::Date.new(1, 31, 2024) },
  'Point3d' => -> { Vantora::Point3d.new(0, 0, 0) },
  'Vector3d' => -> { Vantora::Vector3d.new(0, 0, 1) },
  'VTArgument' => -> { Vantora::Measure::VTArgument.makeBoolArgument('flag') },
  'Iterator' => -> { Vantora::StringVector.new(['a']).begin }
}
# SWIG's own classes that no call hands a script: its holder of Ruby values,
# and the constant iterator of a list, which comes as the writable kind.
machinery = %w[GC_VALUE ConstIterator]

classes = Vantora.constants.to_h { |constant| [constant.to_s, Vantora.const_get(constant)] }
classes.select! { |name, value| value.is_a?(Class) && !machinery.include?(name) }
# Each typed class through its own module's cast, from an object of its type
# (a type the model holds one of at most may be there already).
classes.each do |name, value|
  next unless value <= Vantora::ModelObject && value.singleton_methods(false).include?(:iddObjectType)

  type_name = value.iddObjectType.valueDescription
  object = model.getModelObjectsByType(type_name).first ||
           model.getModelObject(model.addObjectFromText("#{type_name};").handle)
  made[name] = object.send("to_#{name}")
end
# Abstract classes by a cast of an object that is one.
classes.each do |name, value|
  made[name] = cast_to.call(name) if value <= Vantora::ModelObject && !made[name] &&
                                          Vantora::ModelObject.method_defined?("to_#{name}")
end
classes.each do |name, value|
  made[name] ||= makers.key?(name) ? makers[name].call : value.new
end

missing = classes.reject { |name, value| made[name].instance_of?(value) }.keys.sort
unless missing.empty?
  warn "No object of #{missing.join(', ')}"
  exit 1
end

cycle = made.values
cycle << cycle
