# The measure framework of the Ruby bindings: the base classes that measure
# scripts subclass, the argument containers and the runner that collects what
# a measure reports. Loaded by the roriruveru extension itself. Measure
# scripts name the SDK Vantora: Vantora::Measure::ModelMeasure,
# Vantora::Measure::VTArgument, Vantora::Model, Vantora::LightsDefinition.

module Roriruveru
  module Measure
    VTArgument = Roriruveru::VTArgument

    # The arguments a measure offers, in order.
    class VTArgumentVector < Array
    end

    # The arguments with the user's values, by name.
    class VTArgumentMap < Hash
    end

    def self.convertVTArgumentVectorToMap(arguments)
      map = VTArgumentMap.new
      arguments.each { |argument| map[argument.name] = argument }
      map
    end

    class MeasureBase
      def name
        self.class.name
      end

      def description
        ''
      end

      def modeler_description
        ''
      end

      def arguments(_model = nil)
        VTArgumentVector.new
      end

      # Measure files end by registering their class; the host finds the class by name instead.
      def registerWithApplication; end
    end

    class ModelMeasure < MeasureBase
      def run(_model, _runner, _user_arguments)
        true
      end
    end

    class EnergyPlusMeasure < MeasureBase
      def run(_workspace, _runner, _user_arguments)
        true
      end
    end

    class ReportingMeasure < MeasureBase
      def run(_runner, _user_arguments)
        true
      end
    end

    # Collects what a measure reports while it runs.
    class MeasureRunner
      attr_reader :info, :warnings, :errors, :values, :initialCondition, :finalCondition, :notApplicable
      # The model and the engine's SQL output a reporting measure reads, and its folder.
      attr_accessor :lastModel, :lastSqlFilePath, :runDir

      def initialize
        @info = []
        @warnings = []
        @errors = []
        @values = []
        @initialCondition = nil
        @finalCondition = nil
        @notApplicable = false
      end

      def registerInfo(text)
        @info << text.to_s
        true
      end

      def registerWarning(text)
        @warnings << text.to_s
        true
      end

      def registerError(text)
        @errors << text.to_s
        false
      end

      def registerAsNotApplicable(text)
        @notApplicable = true
        @info << text.to_s
        true
      end

      def registerInitialCondition(text)
        @initialCondition = text.to_s
      end

      def registerFinalCondition(text)
        @finalCondition = text.to_s
      end

      def registerValue(name, value, units = nil)
        type = case value
               when true, false then 'Boolean'
               when Integer then 'Integer'
               when Float then 'Double'
               else
                 value = value.to_s
                 'String'
               end
        entry = { 'name' => name.to_s, 'value' => value, 'type' => type }
        entry['units'] = units.to_s unless units.nil?
        @values << entry
        true
      end

      # False, with an error registered for each, when a required argument has
      # no value among the user's arguments.
      def validateUserArguments(script_arguments, user_arguments)
        ok = true
        script_arguments.each do |argument|
          next unless argument.required
          given = user_arguments[argument.name]
          next if given && (given.hasValue || given.hasDefaultValue)
          registerError("Required argument '#{argument.name}' has no value.")
          ok = false
        end
        ok
      end

      def getBoolArgumentValue(name, user_arguments)
        argument_value(name, user_arguments, :valueAsBool, :defaultValueAsBool)
      end

      def getDoubleArgumentValue(name, user_arguments)
        argument_value(name, user_arguments, :valueAsDouble, :defaultValueAsDouble)
      end

      def getIntegerArgumentValue(name, user_arguments)
        argument_value(name, user_arguments, :valueAsInteger, :defaultValueAsInteger)
      end

      def getStringArgumentValue(name, user_arguments)
        argument_value(name, user_arguments, :valueAsString, :defaultValueAsString)
      end

      private

      def argument_value(name, user_arguments, value_reader, default_reader)
        argument = user_arguments[name]
        raise ArgumentError, "No argument named '#{name}'." if argument.nil?
        return argument.send(value_reader) if argument.hasValue
        return argument.send(default_reader) if argument.hasDefaultValue
        raise ArgumentError, "Argument '#{name}' has no value."
      end
    end
  end
end

module Roriruveru
  # The engine input a model makes: Vantora::EnergyPlus::ForwardTranslator.
  module EnergyPlus
    ForwardTranslator = Roriruveru::ForwardTranslator
  end

  # The values that compare by what they stand for: comparing with nil or
  # anything else is false, as for any Ruby object, rather than a type error
  # from the extension; eql? agrees with ==, and hash with both, so that they
  # serve as Hash keys and in uniq and set differences.
  [IdfObject, Workspace, IddObjectType, Time, Date, EMSActuatorNames].each do |value_class|
    value_class.class_eval do
      alias_method :same_value?, :==
      define_method(:==) { |other| other.is_a?(value_class) && same_value?(other) }
      alias_method :eql?, :==
    end
  end

  class IdfObject
    # "#<Vantora::Space: VT:Space 'Space 1'>", saying so when the object belongs to no model.
    def inspect
      "#<Vantora::#{self.class.name.split('::').last}: #{self}>"
    end
  end
end

# The typed classes beyond loads, geometry, constructions, materials and
# schedules live in extensions of their own beside this file; their classes
# join Roriruveru and their finders become methods:
# object.to_FanConstantVolume, model.getFanConstantVolumes.
Dir[File.join(__dir__, 'roriruveru_typed*.so')].sort.each do |path|
  name = File.basename(path, '.so')
  require name
  typed = Object.const_get(name.capitalize)
  typed.constants.each do |constant|
    value = typed.const_get(constant)
    Roriruveru.const_set(constant, value) if value.is_a?(Class) && !Roriruveru.const_defined?(constant, false)
  end
  typed.singleton_methods.each do |method|
    owner = method.to_s.start_with?('to_') ? Roriruveru::ModelObject : Roriruveru::Model
    owner.send(:define_method, method) { |*args| typed.send(method, self, *args) }
  end
end

Vantora = Roriruveru unless defined?(Vantora)
